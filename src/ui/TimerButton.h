#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace vel {

class Button;
class SceneObject;
class Text;

// A button that counts down to the next gift: it swaps its icon and the time
// left every few seconds, opens when the time is up and then pulses.
class TimerButton : public Component {
 public:
  Button* button = nullptr;
  SceneObject* icon = nullptr;
  SceneObject* label = nullptr;
  Text* timerLabel = nullptr;
  bool isGiftTimer = true;

  void UpdateLanguage();
  void ShowReadyAnimation();
  // 04:05 below an hour, else 1h or 1h 30m.
  static std::string GetTimeLeftAsString(std::int64_t seconds);
  bool TimerActive() const { return timerActive; }
  std::int64_t TimeLeft() const { return timeLeft; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameCameToForeground();
  void StartTimer();
  void ClearTweens();
  void BecomeReady();
  Routine CountDown();
  Routine AlternateIconAndTime();
  Routine PulseWhileReady();
  RoutineHandle timerCoroutine;
  RoutineHandle alternationCoroutine;
  RoutineHandle readyCoroutine;
  bool timerActive = false;
  std::int64_t timeLeft = 0;
};

}  // namespace vel
