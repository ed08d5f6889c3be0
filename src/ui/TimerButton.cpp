/*
 * Runs a countdown in a routine, with a second routine that swaps icon and time beside it. When
 * the time is up BecomeReady enables the button and, for a gift timer, starts a third routine that
 * pulses it. Returning to the foreground stops all three and starts afresh. timerActive is true
 * while the countdown runs, and OnEnable starts one when it is false.
 */
#include "ui/TimerButton.h"

#include <cstdio>
#include <utility>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/HardwareManager.h"
#include "text/LocalizationManager.h"
#include "text/TextKeys.h"

namespace vel {

namespace {

constexpr float POP_TIME = 0.25f;
constexpr float SHOWN_TIME = 2.0f;
constexpr float READY_CYCLE_TIME = 5.0f;
// The pulse has grown by 4.0 + 0.25 = 4.25 s, which leaves 0.75 s of the 5 s cycle for the way
// back.
constexpr float READY_PULSE_DELAY = 4.0f;
constexpr glm::vec3 READY_PULSE_SCALE{1.2f, 1.2f, 1.0f};

// Without a localization manager the key itself is shown.
std::string Localized(std::string_view key) {
  return LocalizationManager::Exists() ? LocalizationManager::Instance().Get(key) : std::string(key);
}

void Grow(SceneObject& object, float delay) {
  Tweens::Scale(object, GameConfig::VECTOR3_ONE, POP_TIME).SetEase(Ease::OUT_BACK).SetDelay(delay);
}

// Slow at first, so the part leaving still fills the button while the other grows.
void Shrink(SceneObject& object, float delay) {
  Tweens::Scale(object, GameConfig::VECTOR3_NEAR_ZERO, POP_TIME).SetEase(Ease::IN_QUAD).SetDelay(delay);
}

}  // namespace

std::string TimerButton::GetTimeLeftAsString(std::int64_t seconds) {
  const std::int64_t total = seconds < 0 ? 0 : seconds;
  const long long hours = (total / 3600) % 24, minutes = (total / 60) % 60, rest = total % 60;
  char text[32];
  // 245 s gives 4 and 5, padded to 04:05; 5400 s gives 1h 30m. From an hour on the seconds are
  // dropped, so 3659 s reads 1h.
  if (total < 3600) {
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
  } else if (minutes == 0) {
    std::snprintf(text, sizeof text, "%lldh", hours);
  } else {
    std::snprintf(text, sizeof text, "%lldh %lldm", hours, minutes);
  }
  return text;
}

void TimerButton::OnEnable() {
  HardwareManager::OnGameCameToForeground.Add(this, [this] { OnGameCameToForeground(); });
  if (!timerActive) StartTimer();
}

void TimerButton::OnDisable() {
  HardwareManager::OnGameCameToForeground.Remove(this);
  ClearTweens();
  if (timerActive) {
    StopRoutine(timerCoroutine);
    // If this stayed true, the next OnEnable would not start the countdown again.
    timerActive = false;
  }
}

void TimerButton::OnGameCameToForeground() {
  if (timerActive) {
    StopRoutine(timerCoroutine);
    ClearTweens();
    timerActive = false;
  }
  // The swap and the pulse go on after the countdown has ended, so they are stopped whatever
  // timerActive says.
  StopRoutine(alternationCoroutine);
  StopRoutine(readyCoroutine);
  // The time is read again: the clock went on while the game was away.
  if (Object().ActiveInHierarchy()) StartTimer();
}

void TimerButton::StartTimer() {
  timerActive = true;
  // Closed until the time has been read; if it is already up, BecomeReady opens it again.
  if (button) button->interactable = false;
  timerCoroutine = StartRoutine(CountDown());
}

void TimerButton::ClearTweens() {
  for (SceneObject* part : {icon, label}) {
    // A part caught in mid-swap is left at full size and hidden. AlternateIconAndTime shows the
    // icon again itself when it restarts.
    if (part && Tweens::IsTweening(*part)) {
      Tweens::Cancel(*part);
      part->transform.localScale = GameConfig::VECTOR3_ONE;
      part->SetActive(false);
    }
  }
  Tweens::Cancel(Object());
  // The pulse scales the button's own object, which may have been stopped while enlarged.
  Object().transform.localScale = GameConfig::VECTOR3_ONE;
}

// The icon grows in, then icon and time take turns: the one leaving shrinks
// while the other grows over it, so the button never shows empty.
Routine TimerButton::AlternateIconAndTime() {
  if (!icon || !label) co_return;
  label->SetActive(false);
  icon->transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  icon->SetActive(true);
  Grow(*icon, 0);
  SceneObject* shown = icon;
  SceneObject* next = label;
  while (true) {
    // Covers the growth and 2 s at rest; with the 0.25 s swap below, a turn lasts 2.5 s.
    co_await WaitSeconds{POP_TIME + SHOWN_TIME};
    next->transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
    next->SetActive(true);
    Grow(*next, 0);
    Shrink(*shown, 0);
    co_await WaitSeconds{POP_TIME};
    // Hidden once the shrink has had its full time, or it would vanish halfway.
    shown->SetActive(false);
    // Exchanging the roles lets the same loop body serve both directions.
    std::swap(shown, next);
  }
}

void TimerButton::BecomeReady() {
  timerActive = false;
  if (button) button->interactable = true;
  if (!isGiftTimer) return;
  if (timerLabel) timerLabel->text = Localized(text_keys::OPEN);
  ShowReadyAnimation();
}

void TimerButton::ShowReadyAnimation() { readyCoroutine = StartRoutine(PulseWhileReady()); }

Routine TimerButton::PulseWhileReady() {
  while (true) {
    // Each pulse starts from normal size, so a leftover scale does not carry over.
    Object().transform.localScale = GameConfig::VECTOR3_ONE;
    Tweens::Scale(Object(), READY_PULSE_SCALE, POP_TIME)
        .SetEase(Ease::OUT_BACK)
        .SetDelay(READY_PULSE_DELAY)
        .SetLoopPingPong(1);
    co_await WaitSeconds{READY_CYCLE_TIME};
  }
}

void TimerButton::UpdateLanguage() {
  // Digits need no translation, so the label is rewritten only when it shows the ready text.
  if (timeLeft <= 0 && isGiftTimer && timerLabel) timerLabel->text = Localized(text_keys::OPEN);
}

Routine TimerButton::CountDown() {
  timerActive = true;
  if (isGiftTimer && DataManager::Exists()) timeLeft = DataManager::Instance().GetTimeUntilNextGift();
  if (timerLabel) timerLabel->text = GetTimeLeftAsString(timeLeft);
  // Two swaps running together would scale and hide the same parts against each other.
  StopRoutine(alternationCoroutine);
  // Started before the time is checked, so a ready gift still alternates its icon with the label.
  alternationCoroutine = StartRoutine(AlternateIconAndTime());
  if (timeLeft <= 0) {
    BecomeReady();
    co_return;
  }
  while (true) {
    co_await WaitSeconds{1.0f};
    // The gift's time is read again each second, so a clock that jumps is followed.
    timeLeft =
        isGiftTimer && DataManager::Exists() ? DataManager::Instance().GetTimeUntilNextGift() : timeLeft - 1;
    if (timeLeft <= 0) {
      BecomeReady();
      co_return;
    }
    if (button) button->interactable = false;
    if (timerLabel) timerLabel->text = GetTimeLeftAsString(timeLeft);
  }
}

}  // namespace vel
