#pragma once
#include <memory>
#include <optional>
#include <string>

namespace vel {

// The desktop's own "animations" switch (GNOME's enable-animations), asked of
// the settings portal on a D-Bus bus and then followed through the portal's
// SettingChanged signal, on a worker thread of its own: nothing waits for the
// bus or the portal, and a portal that never answers holds nothing up. Never
// reports an error; without a bus, a portal or the setting there is no answer.
class DesktopMotionWatch {
 public:
  // Watches the bus at busAddress; an empty address watches nothing.
  explicit DesktopMotionWatch(const std::string& busAddress);
  ~DesktopMotionWatch();
  DesktopMotionWatch(const DesktopMotionWatch&) = delete;
  DesktopMotionWatch& operator=(const DesktopMotionWatch&) = delete;

  // The address of this login's session bus when one is already running;
  // empty otherwise. GLib's own lookup would fall back to launching one for
  // the X display.
  static std::string SessionBusAddress();

  // True when the desktop animates, false when its user turned animations
  // off, as last heard; nothing until the portal has answered. Cheap enough
  // to ask every frame.
  std::optional<bool> AnimationsEnabled() const;

 private:
  class Worker;
  std::unique_ptr<Worker> worker;
};

}  // namespace vel
