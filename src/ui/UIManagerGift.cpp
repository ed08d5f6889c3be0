#include <algorithm>
#include <array>
#include <string>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "marketing/AdManager.h"
#include "marketing/AnalyticsManager.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/NotificationManager.h"
#include "text/LocalizationManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr float GIFT_SHRINK_TIME = 1.0f;
constexpr float GIFT_POP_TIME = 0.35f;
constexpr float ONE_MORE_DELAY = 1.0f;
constexpr float WATCH_VIDEO_DELAY = 1.2f;
constexpr float BACK_BUTTON_DELAY = 2.0f;
constexpr float FLYING_COINS_THRESHOLD = 350.0f;
constexpr int MOST_NOTIFICATION_DECLINES = 2;
constexpr float DISABLED_ALPHA = 0.45f;

// A button that cannot be pressed shows faded.
void SetPressable(Button& button, bool pressable) {
  button.interactable = pressable;
  if (auto* image = button.Object().GetComponent<Image>()) image->color.a = pressable ? 1.0f : DISABLED_ALPHA;
}

void PopIn(SceneObject* object, float delay) {
  if (!object) return;
  object->transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  object->SetActive(true);
  Tweens::Scale(*object, GameConfig::VECTOR3_ONE, GIFT_POP_TIME).SetEase(Ease::OUT_BACK).SetDelay(delay);
}

// Asked after the first gift ever, then again after three more gifts while the
// player has said no at most twice and notifications stay off.
bool NotificationQuestionDue() {
  const DataManager& data = DataManager::Instance();
  if (!data.GetNotificationsPermissionRequested()) return true;
  return data.GetNotificationsTimesDeclined() <= MOST_NOTIFICATION_DECLINES &&
         !data.GetSettingsNotificationsEnabled() && data.GetGiftsBeforeNotificationPermission() <= 0;
}

}  // namespace

void UIManager::MainMenuGiftClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::MAIN_MENU_GIFT)) return;
  GameState::Set(GAMESTATE::LOADING_GIFT_MENU);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  HideMainMenu();
  ShowGiftMenu(false);
}

void UIManager::GameEndMenuGiftClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::GAME_END_GIFT)) return;
  GameState::Set(GAMESTATE::LOADING_GIFT_MENU);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  HideGameEndMenu();
  ShowGiftMenu(false);
}

// The open button shows whether or not a gift is ready; early presses do nothing.
void UIManager::ShowGiftMenu(bool /*animate*/) {
  Show(gitMenuBackButton, false);
  Show(giftMenuOneMoreLabel ? &giftMenuOneMoreLabel->Object() : nullptr, false);
  Show(giftMenuWatchVideoButton ? &giftMenuWatchVideoButton->Object() : nullptr, false);
  Show(giftMenuRewardLabel ? &giftMenuRewardLabel->Object() : nullptr, false);
  if (giftMenu3dGift) {
    Tweens::Cancel(*giftMenu3dGift);
    giftMenu3dGift->transform.localScale = GameConfig::VECTOR3_ONE;
    giftMenu3dGift->transform.localRotation = GameConfig::QUATERNION_IDENTITY;
  }
  Show(giftMenu3dGift, true);
  Show(ui3DObjectsCamera, true);
  Show(giftMenuOpenGiftButton, true);
  Show(giftMenu, true);
  if (currencyAmountButton) currencyAmountButton->interactable = false;
  GameState::Set(GAMESTATE::GIFT_MENU);
  Log(ANALYTICS_EVENT::Gift_Menu);
}

void UIManager::HideGiftMenu(bool /*animate*/) {
  Show(giftMenu3dGift, false);
  Show(ui3DObjectsCamera, false);
  Show(giftMenu, false);
  if (currencyAmountButton) currencyAmountButton->interactable = true;
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::GiftMenuOpenGiftClicked() {
  const DataManager& data = DataManager::Instance();
  if (data.GetTimeUntilNextGift() > 0 || data.GetCurrency(CURRENCY_TYPE::COINS).type == CURRENCY_TYPE::NONE ||
      !MayMove(MenuPress::GIFT_OPEN))
    return;
  GameState::Set(GAMESTATE::OPENING_GIFT);
  Show(giftMenuOpenGiftButton, false);
  Click(SOUND::BUTTON_CLICK);
  if (giftMenu3dGift) {
    Tweens::Scale(*giftMenu3dGift, GameConfig::VECTOR3_NEAR_ZERO, GIFT_SHRINK_TIME)
        .SetEase(Ease::IN_BACK)
        .SetOnComplete([this] { GiftShrunk(); });
  } else {
    GiftShrunk();
  }
  Log(ANALYTICS_EVENT::Gift_Open);
}

void UIManager::GiftShrunk() {
  Show(giftMenu3dGift, false);
  HardwareManager::Vibrate(Vibration::Success);
  DataManager& data = DataManager::Instance();
  data.AddOpenedGift();
  giftReward = GameConfig::REWARD_GIFT_AMOUNTS[Random::Range(0, GameConfig::REWARD_GIFT_AMOUNTS.size())];
  data.AddCurrency(giftReward, CURRENCY_TYPE::COINS, true);
  const std::string& tag = data.GetCurrency(CURRENCY_TYPE::COINS).bigTextSpriteTag;
  if (giftMenuRewardLabel) giftMenuRewardLabel->text = std::to_string(giftReward) + tag;
  if (giftMenuOneMoreLabel && giftMenuWatchVideoButton) {
    if (AdManager::Instance().IsRewardedAdAvailable()) {
      const std::array<std::string, 1> more{"+" + std::to_string(giftReward) + tag};
      giftMenuOneMoreLabel->text = FormatText(Localized(text_keys::GET_MORE), more);
      SetPressable(*giftMenuWatchVideoButton, true);
    } else {
      giftMenuOneMoreLabel->text = Localized(text_keys::AD_NOT_AVAILABLE);
      SetPressable(*giftMenuWatchVideoButton, false);
    }
  }
  if (giftMenuRewardLabel) {
    SceneObject& label = giftMenuRewardLabel->Object();
    label.transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
    label.SetActive(true);
    Tweens::Scale(label, GameConfig::VECTOR3_ONE, GIFT_POP_TIME)
        .SetEase(Ease::OUT_BACK)
        .SetOnComplete([this] {
          PopIn(giftMenuOneMoreLabel ? &giftMenuOneMoreLabel->Object() : nullptr, ONE_MORE_DELAY);
          PopIn(giftMenuWatchVideoButton ? &giftMenuWatchVideoButton->Object() : nullptr, WATCH_VIDEO_DELAY);
          PopIn(gitMenuBackButton, BACK_BUTTON_DELAY);
        });
  }
  const glm::vec2 center =
      giftMenuRewardLabelTransform ? giftMenuRewardLabelTransform->anchoredPosition : glm::vec2(0);
  CreateFlyingCurrency(CURRENCY_TYPE::COINS, std::min(giftReward, GameConfig::CURRENCY_SYMBOL_POOL_SIZE),
                       center, FLYING_COINS_THRESHOLD, currencyAmountFlyToPosition, false, 0);
}

// No rewarded video exists on this platform, so the button only clicks.
void UIManager::GiftMenuWatchVideoClicked() { Click(SOUND::BUTTON_CLICK); }

void UIManager::GiftMenuBackClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::GIFT_BACK)) return;
  giftReward = 0;
  if (NotificationQuestionDue()) {
    GameState::Set(GAMESTATE::LOADING_NOTIFICATION_MENU);
    ShowNotificationMenu(false);
    return;
  }
  GameState::Set(GAMESTATE::LOADING_MAIN_MENU);
  HideGiftMenu(false);
  ShowMainMenu();
}

void UIManager::ShowNotificationMenu(bool /*animate*/) {
  if (notificationMenu) notificationMenu->Show(false);
  GameState::Set(GAMESTATE::NOTIFICATION_MENU);
  DataManager::Instance().SetGiftsBeforeNotificationPermission(
      GameConfig::GIFTS_BETWEEN_ASKING_NOTIFICATION_PERMISSION);
  Log(ANALYTICS_EVENT::Notification_Menu);
}

void UIManager::HideNotificationMenu(bool /*animate*/) {
  if (notificationMenu) notificationMenu->Hide(false);
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::NotificationMenuCloseClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::NOTIFICATION_NO)) return;
  GameState::Set(GAMESTATE::LOADING_MAIN_MENU);
  HideNotificationMenu(false);
  DataManager& data = DataManager::Instance();
  data.SetNotificationsPermissionRequested(true);
  data.SetSettingsNotificationsEnabled(false);
  data.IncreaseNotificationsTimesDeclined();
  HideGiftMenu(false);
  ShowMainMenu();
  Log(ANALYTICS_EVENT::Settings_Notifications_Off);
}

// The notification manager answers with OnNotificationsEnabled.
void UIManager::NotificationMenuYesClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::NOTIFICATION_YES)) return;
  Log(ANALYTICS_EVENT::Settings_Notifications_On);
  NotificationManager::Instance().EnableLocalNotifications();
}

// Whatever the answer, the question has been asked.
void UIManager::NotificationMenuAnswered() {
  GameState::Set(GAMESTATE::LOADING_MAIN_MENU);
  HideNotificationMenu(false);
  DataManager::Instance().SetNotificationsPermissionRequested(true);
  HideGiftMenu(false);
  ShowMainMenu();
}

}  // namespace vel
