#pragma once
#include <string>

namespace vel {

// Hands an address the game has already checked to the desktop: first the
// desktop portal's OpenURI on the session bus named by
// DBUS_SESSION_BUS_ADDRESS (never a bus started for the purpose), then
// xdg-open as a program of its own, never through a shell. False when neither
// takes it: no portal, and xdg-open missing or ending in failure (no browser,
// say) within a second; it may hold the caller up that long.
bool OpenOnDesktop(const std::string& uri);

}  // namespace vel
