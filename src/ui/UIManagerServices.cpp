/*
 * Connects the ad, consent, sign-in, leaderboard and achievement services to the windows that show
 * them. Listeners are added and removed as a pair under the key this, and the service events open,
 * answer or close the windows. Clicks go the other way, to the managers or out as events.
 * WindowTookBackButton lets an open window use up a press of back before the menus get it.
 */
#include "config/GameConfig.h"
#include "framework/GameState.h"
#include "marketing/AdManager.h"
#include "marketing/CrosspromoAdScript.h"
#include "services/AchievementsManager.h"
#include "services/AdConsentManager.h"
#include "services/AudioManager.h"
#include "services/LeaderboardsManager.h"
#include "services/LocalGamesService.h"
#include "services/QualityManager.h"
#include "services/SocialManager.h"
#include "ui/DesktopLinks.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

void UIManager::AddServiceListeners() {
  AdManager::OnCrosspromoAdShow.Add(this, [this](const CrosspromoAd&) { crosspromo.Show(canvasMainConfig); });
  CrosspromoAdScript::OnCrosspromoAdCloseClicked.Add(this, [this] { crosspromo.Hide(); });
  LocalGamesService::OnLeaderboardsScreenRequested.Add(
      this, [this](const LeaderboardsScreen& screen) { OnLeaderboardsScreenRequested(screen); });
  LocalGamesService::OnAchievementsScreenRequested.Add(this, [this] { OnAchievementsScreenRequested(); });
  SocialManager::OnGooglePlayGamesLogInSuccess.Add(this, [this] { signIn.Answered(true); });
  SocialManager::OnGooglePlayGamesLogInFailed.Add(this, [this] { signIn.Answered(false); });
  QualityManager::OnQualityIndicatorShown.Add(this, [this](bool shown) {
    if (shown) {
      hud.ShowQualityIndicator();
    } else {
      hud.HideQualityIndicator();
    }
  });
}

// Has to mirror AddServiceListeners event for event, since each handler there captures this.
void UIManager::RemoveServiceListeners() {
  AdManager::OnCrosspromoAdShow.Remove(this);
  CrosspromoAdScript::OnCrosspromoAdCloseClicked.Remove(this);
  LocalGamesService::OnLeaderboardsScreenRequested.Remove(this);
  LocalGamesService::OnAchievementsScreenRequested.Remove(this);
  SocialManager::OnGooglePlayGamesLogInSuccess.Remove(this);
  SocialManager::OnGooglePlayGamesLogInFailed.Remove(this);
  QualityManager::OnQualityIndicatorShown.Remove(this);
}

void UIManager::AdConsentPrivacyPolicyClicked() {
  // A message with the address appears only when the manager reports that the page did not open.
  if (!AdConsentManager::Instance().AdConsentPrivacyPolicyClicked())
    desktop_links::SayWebPageNotOpened(message, GameConfig::DEVELOPER_PRIVACY_POLICY_URL);
}

// Confirming settles consent again, which puts the game state back to
// INITIALIZING; the popup sits over the main menu, so the menu takes it back.
void UIManager::AdConsentOkClicked() {
  if (!MayMove(MenuPress::AD_CONSENT_OK)) return;
  AdConsentManager::Instance().AdConsentOkClicked();
  adConsent.Hide();
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::GameEndMenuAchievementsClicked() {
  menu_actions::Click(SOUND::BUTTON_CLICK);
  // SignInFirst answers true when signing in has to come first, and this click then shows no
  // achievements.
  if (!signIn.SignInFirst()) AchievementsManager::Instance().ShowAchievements();
}

void UIManager::GameEndMenuLeaderboardsClicked() {
  menu_actions::Click(SOUND::BUTTON_CLICK);
  if (!signIn.SignInFirst()) LeaderboardsManager::Instance().ShowLeaderboards();
}

// The window is not hidden here: the listener from AddServiceListeners does that, so closing works
// only while the listeners are in place.
void UIManager::CrosspromoMenuCloseClicked() { CrosspromoAdScript::OnCrosspromoAdCloseClicked.Raise(); }

void UIManager::CrosspromoMenuAdClicked() { CrosspromoAdScript::OnCrosspromoAdClicked.Raise(); }

// One close button serves both screens, so both are hidden without asking which one is up.
void UIManager::GamesServiceScreenCloseClicked() {
  AudioManager::Instance().PlaySound(SOUND::BACK_BUTTON_CLICK);
  leaderboards.Hide();
  achievements.Hide();
}

// The order decides which window goes when several are up: each press stops at the first that
// takes it, consent before the cross promotion, and that before the service screens. False leaves
// the press to the caller.
bool UIManager::WindowTookBackButton() {
  if (adConsent.TookBackButton()) return true;
  if (crosspromo.Showing()) {
    CrosspromoMenuCloseClicked();
    return true;
  }
  if (leaderboards.Showing() || achievements.Showing()) {
    GamesServiceScreenCloseClicked();
    return true;
  }
  // On the language or credits page, back goes to the settings' main page first.
  return GameState::Current() == GAMESTATE::SETTINGS_MENU && settings.BackOnePage();
}

}  // namespace vel
