/*
 * Runs the continue offer and its countdown. Open fills in the price, fits the window and sets the
 * counter to ten; StartCountdown then starts the routine that lowers it. TapOffStep lowers the
 * same counter, so taps shorten the countdown under way.
 */
#include "ui/screens/ContinueScreen.h"

#include <algorithm>
#include <utility>

#include "config/GameConfig.h"
#include "data/Currency.h"
#include "marketing/AdManager.h"
#include "platform/Component.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"
#include "ui/Popup.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr int CONTINUE_STEPS = 10;
// A tenth of the ring for each step, so a count of 7 fills 0.7 of it.
constexpr float CONTINUE_STEP_FILL = 0.1f;

}  // namespace

void ContinueScreen::SetCounter(int value) {
  counter = value;
  if (countdownImage) countdownImage->fillAmount = static_cast<float>(value) * CONTINUE_STEP_FILL;
  SetText(countdownLabel, std::to_string(value));
}

void ContinueScreen::Open(const Currency& coins) {
  textBuilder = std::to_string(GameConfig::PRICE_GAME_CONTINUE);
  textBuilder += coins.smallTextSpriteTag;
  SetText(priceLabel, textBuilder);
  const bool video = AdManager::Instance().IsRewardedAdAvailable();
  Show(videoOffer, video);
  // Worked out from the full height each time, so opening again without a video does not shorten
  // the window twice.
  if (windowRect) windowRect->sizeDelta.y = windowHeight - (video ? 0 : videoOfferHeight);
  if (video) SetText(watchVideoHelpText, Localized(text_keys::REWARDED_AD_AVAILABLE_FOR_CONTINUE));
  timerActive = true;
  SetCounter(CONTINUE_STEPS);
  if (window) window->Show(false);
}

void ContinueScreen::StartCountdown(std::function<void()> ranOut) {
  countdown = host.StartRoutine(Countdown(CONTINUE_STEPS, std::move(ranOut)));
}

Routine ContinueScreen::Countdown(int start, std::function<void()> ranOut) {
  timerActive = true;
  SetText(countdownLabel, std::to_string(start));
  // The first step is taken at once: from 10 the label goes straight to 9, and the final 0 stays a
  // second before ranOut runs.
  while (counter > 0) {
    SetCounter(counter - 1);
    Click(SOUND::COUNTDOWN);
    co_await WaitSeconds{1.0f};
  }
  SetCounter(0);
  timerActive = false;
  ranOut();
}

void ContinueScreen::StopCountdown() {
  host.StopRoutine(countdown);
  timerActive = false;
}

bool ContinueScreen::TapOffStep() {
  SetCounter(std::max(counter - 1, 0));
  Click(SOUND::COUNTDOWN);
  return counter == 0;
}

// A window still coming in would ignore an animated hide and stay over the
// game, so it goes at once.
void ContinueScreen::Hide() const {
  if (window) window->Hide(window->Animating());
}

}  // namespace vel
