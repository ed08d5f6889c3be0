#pragma once
#include <optional>
#include <string>

namespace vel {

// The desktop's own "animations" switch (GNOME's enable-animations), asked of
// the settings portal on a D-Bus bus: true when the desktop animates, false
// when its user turned animations off, nothing when there is no bus, no
// portal, no such setting or no answer within the wait. Never reports an error.
std::optional<bool> ReadDesktopAnimationsEnabled(const std::string& busAddress, int waitMilliseconds);
// The same on this login's session bus, with a short wait; nothing without one.
std::optional<bool> ReadDesktopAnimationsEnabled();

}  // namespace vel
