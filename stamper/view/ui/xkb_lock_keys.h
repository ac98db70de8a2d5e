#pragma once

#include "stamper/view/lock_key_states.h"

#include <array>
#include <memory>

struct _XDisplay;

namespace vermil {

// The lock keys as the X server's keyboard extension holds them: the state of the
// session the window is in, also over a remote desktop, where the machine's own
// keyboard lights say nothing. A key whose indicator the keymap does not name is
// unknown (nullopt).
class XkbLockKeys {
public:
    // The window's X display; null when the program does not run on X11 (Wayland,
    // offscreen) or the server lacks the keyboard extension.
    static std::unique_ptr<XkbLockKeys> ofApplication();
    // A display the caller opened and keeps open while this lives.
    static std::unique_ptr<XkbLockKeys> ofDisplay(_XDisplay* display);

    LockKeyStates read() const;

private:
    XkbLockKeys(_XDisplay* display, const std::array<unsigned long, 4>& indicatorNames);

    _XDisplay* display_;
    std::array<unsigned long, 4> indicatorNames_; // kana, caps, num, scroll (0: none)
};

} // namespace vermil
