/*
 * Takes the gift menu through its stages: Show sets out a closed gift, Open shrinks it away, and
 * Reveal draws the coins, credits them and pops in the result. Open does not call Reveal; what
 * follows the shrinking is left to its callback. Each stage hides or shrinks parts, so Show has to
 * undo what the last visit left.
 */
#include "ui/screens/GiftScreen.h"

#include <array>
#include <string>
#include <utility>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "marketing/AdManager.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/HardwareManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr float GIFT_SHRINK_TIME = 1.0f;
constexpr float GIFT_POP_TIME = 0.35f;
constexpr float ONE_MORE_DELAY = 1.0f;
constexpr float WATCH_VIDEO_DELAY = 1.2f;
constexpr float BACK_BUTTON_DELAY = 2.0f;

// The object is made tiny before it is switched on, so it does not stand at full size while the
// delay runs.
void PopIn(SceneObject* object, float delay) {
  if (!object) return;
  object->transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  object->SetActive(true);
  Tweens::Scale(*object, GameConfig::VECTOR3_ONE, GIFT_POP_TIME).SetEase(Ease::OUT_BACK).SetDelay(delay);
}

// Passes a missing label or button on as a null object instead of dereferencing it.
template <typename Part>
SceneObject* ObjectOf(Part* part) {
  return part ? &part->Object() : nullptr;
}

}  // namespace

// The open button shows whether or not a gift is ready; early presses do
// nothing. The way back shows too, so a menu with no gift to open can be left.
void GiftScreen::Show(SceneObject* modelsCamera) const {
  menu_actions::Show(backButton, true);
  menu_actions::Show(ObjectOf(oneMoreLabel), false);
  menu_actions::Show(ObjectOf(watchVideoButton), false);
  menu_actions::Show(ObjectOf(rewardLabel), false);
  if (model) {
    // A shrink left over from an earlier Open would go on scaling the model down after the reset
    // below.
    Tweens::Cancel(*model);
    model->transform.localScale = GameConfig::VECTOR3_ONE;
    model->transform.localRotation = GameConfig::QUATERNION_IDENTITY;
  }
  menu_actions::Show(model, true);
  menu_actions::Show(modelsCamera, true);
  menu_actions::Show(openButton, true);
  menu_actions::Show(root, true);
}

void GiftScreen::Hide(SceneObject* modelsCamera) const {
  menu_actions::Show(model, false);
  menu_actions::Show(modelsCamera, false);
  menu_actions::Show(root, false);
}

// The way back waits for the reward, popping in after it.
void GiftScreen::Open(std::function<void()> shrunk) const {
  menu_actions::Show(openButton, false);
  menu_actions::Show(backButton, false);
  Click(SOUND::BUTTON_CLICK);
  if (model) {
    Tweens::Scale(*model, GameConfig::VECTOR3_NEAR_ZERO, GIFT_SHRINK_TIME)
        .SetEase(Ease::IN_BACK)
        .SetOnComplete(std::move(shrunk));
  } else {
    // With no model to shrink, the callback runs before Open returns. It must not be empty, as
    // calling an empty std::function throws.
    shrunk();
  }
}

void GiftScreen::Reveal() {
  menu_actions::Show(model, false);
  HardwareManager::Vibrate(Vibration::Success);
  DataManager& data = DataManager::Instance();
  data.AddOpenedGift();
  reward = GameConfig::REWARD_GIFT_AMOUNTS[Random::Range(0, GameConfig::REWARD_GIFT_AMOUNTS.size())];
  // Credited before any animation starts, so the coins do not depend on the lines popping in.
  data.AddCurrency(reward, CURRENCY_TYPE::COINS, true);
  const std::string& tag = data.GetCurrency(CURRENCY_TYPE::COINS).bigTextSpriteTag;
  if (rewardLabel) rewardLabel->text = std::to_string(reward) + tag;
  // Without a video to offer, the offer of one more is left out.
  const bool video = AdManager::Instance().IsRewardedAdAvailable();
  if (video && oneMoreLabel) {
    const std::array<std::string, 1> more{"+" + std::to_string(reward) + tag};
    oneMoreLabel->text = FormatText(Localized(text_keys::GET_MORE), more);
  }
  if (rewardLabel) {
    SceneObject& label = rewardLabel->Object();
    label.transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
    label.SetActive(true);
    Tweens::Scale(label, GameConfig::VECTOR3_ONE, GIFT_POP_TIME)
        .SetEase(Ease::OUT_BACK)
        .SetOnComplete([this, video] {
          // Uses the answer read when the reward was drawn, so the offer's text and its button
          // agree even if a video comes or goes meanwhile.
          if (video) {
            PopIn(ObjectOf(oneMoreLabel), ONE_MORE_DELAY);
            PopIn(ObjectOf(watchVideoButton), WATCH_VIDEO_DELAY);
          }
          // The delays count from the end of the reward's own pop of 0.35 seconds, so the offer
          // starts at about 1.35, the video button at 1.55 and the way back at 2.35.
          PopIn(backButton, BACK_BUTTON_DELAY);
        });
  }
}

glm::vec2 GiftScreen::RewardCentre() const {
  return rewardLabelTransform ? rewardLabelTransform->anchoredPosition : glm::vec2(0);
}

}  // namespace vel
