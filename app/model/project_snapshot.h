// What a project file would hold at this moment, so that a command can tell whether it changed
// anything the file stores (and so whether the project must be marked modified).
#pragma once

#include <cstdint>
#include <vector>

namespace quorel {

class CQuorelDoc;

// The bytes a save of `doc` would write now: the header, the project and the application's
// settings objects the file carries, under the project's version.
std::vector<uint8_t> ProjectFileBytes(CQuorelDoc& doc);

}  // namespace quorel
