#pragma once

#include <optional>

namespace vermil {

// The lock keys for the status bar's panes. A key whose state cannot be known is
// nullopt: its pane is hidden rather than shown as off.
struct LockKeyStates {
    std::optional<bool> kana;
    std::optional<bool> caps;
    std::optional<bool> num;
    std::optional<bool> scroll;

    bool anyKnown() const { return kana || caps || num || scroll; }
    bool operator==(const LockKeyStates&) const = default;
};

} // namespace vermil
