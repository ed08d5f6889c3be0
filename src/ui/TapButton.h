#pragma once
#include "platform/Component.h"

namespace vel {

class Text;

// The tap hint's finger: points and taps in turn while it is shown.
class TapButton : public Component {
 public:
  static constexpr float ICON_FINGER_SIZE = 200.0f;
  static constexpr float ICON_FINGER_TAP_SIZE = 190.0f;
  static constexpr float SWITCH_TIME = 0.75f;
  Text* tapIconLabel = nullptr;
  bool TimerActive() const { return timerActive; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFinger(bool tapping);
  Routine Alternate();
  RoutineHandle tapCoroutine;
  bool timerActive = false;
};

}  // namespace vel
