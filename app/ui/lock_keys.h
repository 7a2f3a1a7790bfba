// The state of the keyboard's lock keys, which the status bar shows. The toolkit does not tell it;
// on an X display the keyboard extension does, elsewhere every key reads as not locked.
#pragma once

namespace quorel {

enum class LockKey { Caps, Num, Scroll };

bool IsLockKeyOn(LockKey key);

}  // namespace quorel
