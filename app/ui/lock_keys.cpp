#include "lock_keys.h"

#include <QGuiApplication>

#ifdef QUOREL_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace quorel {

#ifdef QUOREL_HAVE_X11
namespace {

// A connection of our own to the display the program runs on, kept for the run.
Display* KeyboardDisplay() {
  static Display* display =
      QGuiApplication::platformName() == QLatin1String("xcb") ? XOpenDisplay(nullptr) : nullptr;
  return display;
}

}  // namespace

bool IsLockKeyOn(LockKey key) {
  Display* display = KeyboardDisplay();
  if (display == nullptr) return false;
  const char* name = key == LockKey::Caps ? "Caps Lock" : key == LockKey::Num ? "Num Lock" : "Scroll Lock";
  Bool on = False;
  if (!XkbGetNamedIndicator(display, XInternAtom(display, name, False), nullptr, &on, nullptr, nullptr))
    return false;
  return on == True;
}
#else
bool IsLockKeyOn(LockKey) {
  return false;
}
#endif

}  // namespace quorel
