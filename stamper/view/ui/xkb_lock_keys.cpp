#include "stamper/view/ui/xkb_lock_keys.h"

#include <QGuiApplication>

// Xlib after Qt: its macros (None, Bool, Status) would clash with Qt's names.
#include <X11/XKBlib.h>

namespace vermil {
namespace {

// The indicator names of the standard X keymaps, in the order of LockKeyStates.
constexpr const char* indicatorNameTexts[4] = {"Kana", "Caps Lock", "Num Lock", "Scroll Lock"};

bool hasKeyboardExtension(Display* display) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    return XkbQueryExtension(display, &opcode, &event, &error, &major, &minor) != 0;
}

std::optional<bool> indicatorState(Display* display, Atom name) {
    if (name == None)
        return std::nullopt;
    int index = 0;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, name, &index, &on, nullptr, nullptr))
        return std::nullopt; // the keymap has no such indicator
    return on != False;
}

} // namespace

XkbLockKeys::XkbLockKeys(_XDisplay* display, const std::array<unsigned long, 4>& indicatorNames)
    : display_(display), indicatorNames_(indicatorNames) {}

std::unique_ptr<XkbLockKeys> XkbLockKeys::ofApplication() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? ofDisplay(x11->display()) : nullptr;
}

std::unique_ptr<XkbLockKeys> XkbLockKeys::ofDisplay(_XDisplay* display) {
    if (!display || !hasKeyboardExtension(display))
        return nullptr;
    std::array<unsigned long, 4> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = XInternAtom(display, indicatorNameTexts[i], True); // None when unknown
    return std::unique_ptr<XkbLockKeys>(new XkbLockKeys(display, names));
}

LockKeyStates XkbLockKeys::read() const {
    return {
        indicatorState(display_, indicatorNames_[0]), indicatorState(display_, indicatorNames_[1]),
        indicatorState(display_, indicatorNames_[2]), indicatorState(display_, indicatorNames_[3])};
}

} // namespace vermil
