/*
 * Runs the gift menu and the notification question that may follow it. Opening a gift plays its
 * animation, then GiftShrunk reveals the reward and sends coins to the counter. Going back leads
 * either straight to the main menu or first to the question, which lies over the gift menu while
 * that stays open. Both answers to the question therefore close the two menus in turn before
 * showing the main menu.
 */
#include <algorithm>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "services/HardwareManager.h"
#include "services/NotificationManager.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr float FLYING_COINS_THRESHOLD = 350.0f;
// Compared with <=, so the question can return after a second refusal but not after a third.
constexpr int MOST_NOTIFICATION_DECLINES = 2;

// Asked after the first gift ever, then again after three more gifts while the
// player has said no at most twice and notifications stay off.
bool NotificationQuestionDue() {
  const DataManager& data = DataManager::Instance();
  // A player who has never been asked is asked at once, whatever the other counts say.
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
  mainMenu.Show(false);
  ShowGiftMenu(false);
}

void UIManager::GameEndMenuGiftClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::GAME_END_GIFT)) return;
  GameState::Set(GAMESTATE::LOADING_GIFT_MENU);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  gameEnd.Hide();
  ShowGiftMenu(false);
}

void UIManager::ShowGiftMenu(bool /*animate*/) {
  gift.Show(ui3DObjectsCamera);
  // The coin counter can't be pressed while the gift menu is open; HideGiftMenu turns it back on,
  // so the two calls must stay paired.
  coinCounter.SetPressable(false);
  GameState::Set(GAMESTATE::GIFT_MENU);
  Log(ANALYTICS_EVENT::Gift_Menu);
}

void UIManager::HideGiftMenu(bool /*animate*/) {
  gift.Hide(ui3DObjectsCamera);
  coinCounter.SetPressable(true);
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::GiftMenuOpenGiftClicked() {
  const DataManager& data = DataManager::Instance();
  // MayMove comes last, so it is consulted only when a gift is due and coin data exists.
  if (data.GetTimeUntilNextGift() > 0 || data.GetCurrency(CURRENCY_TYPE::COINS).type == CURRENCY_TYPE::NONE ||
      !MayMove(MenuPress::GIFT_OPEN))
    return;
  GameState::Set(GAMESTATE::OPENING_GIFT);
  // The coins don't fly yet: GiftShrunk runs as the callback of the opening animation.
  gift.Open([this] { GiftShrunk(); });
  Log(ANALYTICS_EVENT::Gift_Open);
}

void UIManager::GiftShrunk() {
  gift.Reveal();
  coinCounter.CreateFlyingCurrency(
      CURRENCY_TYPE::COINS, std::min(gift.reward, GameConfig::CURRENCY_SYMBOL_POOL_SIZE), gift.RewardCentre(),
      FLYING_COINS_THRESHOLD, CoinCounter::flyToPosition, gift.reward, 0);
}

void UIManager::GiftMenuWatchVideoClicked() { Click(SOUND::BUTTON_CLICK); }

void UIManager::GiftMenuBackClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::GIFT_BACK)) return;
  gift.reward = 0;
  // On this path HideGiftMenu isn't called yet; the handlers for the answer do it.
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
  // The models camera draws over the canvas; the question must not sit under the gift.
  Show(ui3DObjectsCamera, false);
  notification.Show();
  GameState::Set(GAMESTATE::NOTIFICATION_MENU);
  // Restarts the wait each time the question is shown. NotificationQuestionDue needs this count
  // back at zero or below before asking again.
  DataManager::Instance().SetGiftsBeforeNotificationPermission(
      GameConfig::GIFTS_BETWEEN_ASKING_NOTIFICATION_PERMISSION);
  Log(ANALYTICS_EVENT::Notification_Menu);
}

void UIManager::HideNotificationMenu(bool /*animate*/) {
  notification.Hide();
  GameState::Set(GAMESTATE::MAIN_MENU);
}

// A refusal marks the question as asked, turns notifications off and counts one more decline, the
// three values that decide whether it comes back.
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
  // The gift menu was left open beneath the question, so it is closed here as well.
  HideGiftMenu(false);
  ShowMainMenu();
}

}  // namespace vel
