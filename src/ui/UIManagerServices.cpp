#include <string>

#include "framework/GameState.h"
#include "marketing/AdManager.h"
#include "marketing/CrosspromoAdScript.h"
#include "marketing/CrosspromoPanel.h"
#include "services/AchievementsManager.h"
#include "services/AdConsentManager.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/LocalGamesService.h"
#include "services/QualityManager.h"
#include "text/LocalizationManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/CanvasConfig.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

namespace {

// Achievements without a name of their own are not listed.
std::string_view NameKey(ACHIEVEMENT id) {
  return id == ACHIEVEMENT::SCORE_10 ? text_keys::ACHIEVEMENT_SCORE_10 : std::string_view();
}

}  // namespace

void UIManager::AddServiceListeners() {
  AdManager::OnCrosspromoAdShow.Add(this, [this](const CrosspromoAd&) { OnCrosspromoAdShow(); });
  CrosspromoAdScript::OnCrosspromoAdCloseClicked.Add(this, [this] { OnCrosspromoAdCloseClicked(); });
  LocalGamesService::OnLeaderboardsScreenRequested.Add(
      this, [this](const LeaderboardsScreen& screen) { OnLeaderboardsScreenRequested(screen); });
  LocalGamesService::OnAchievementsScreenRequested.Add(this, [this] { OnAchievementsScreenRequested(); });
  QualityManager::OnQualityIndicatorShown.Add(this, [this](bool shown) {
    if (shown) {
      ShowQualityLevelIndicator();
    } else {
      HideQualityLevelIndicator();
    }
  });
}

void UIManager::RemoveServiceListeners() {
  AdManager::OnCrosspromoAdShow.Remove(this);
  CrosspromoAdScript::OnCrosspromoAdCloseClicked.Remove(this);
  LocalGamesService::OnLeaderboardsScreenRequested.Remove(this);
  LocalGamesService::OnAchievementsScreenRequested.Remove(this);
  QualityManager::OnQualityIndicatorShown.Remove(this);
}

// Until the player has confirmed it once, the consent popup comes up over the
// main menu, starting from the choice the consent manager starts with.
void UIManager::ShowAdConsentPopup() {
  if (!AdConsentManager::Exists() || !popupAdConsent) return;
  AdConsentManager& consent = AdConsentManager::Instance();
  if (!consent.IsConsentPopupDue()) return;
  Show(consent.targetedAdsYesCheckmark, consent.allowTargetedAds);
  Show(consent.targetedAdsNoCheckmark, !consent.allowTargetedAds);
  Show(popupAdConsent, true);
}

// Confirming settles consent again, which puts the game state back to
// INITIALIZING; the popup sits over the main menu, so the menu takes it back.
void UIManager::AdConsentOkClicked() {
  if (!MayMove(MenuPress::AD_CONSENT_OK)) return;
  AdConsentManager::Instance().AdConsentOkClicked();
  Show(popupAdConsent, false);
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::OnCrosspromoAdShow() {
  const CrosspromoPanel& panel = AdManager::Instance().Panel();
  if (!panel.image || panel.image->height <= 0 || !crosspromoAdImageRect || !canvasMainConfig) return;
  const float aspect = static_cast<float>(panel.image->width) / static_cast<float>(panel.image->height);
  const CanvasRect canvas = canvasMainConfig->canvasRectTransform->Rect();
  const bool landscape = HardwareManager::ScreenHeight < HardwareManager::ScreenWidth;
  const glm::ivec2 size = CrosspromoPanel::ImageSize(aspect, {canvas.width, canvas.height}, landscape,
                                                     canvasMainConfig->canvasScaleMatchHorizontal);
  crosspromoAdImageRect->sizeDelta = size;
  if (crosspromoAdImage) crosspromoAdImage->sprite = CrosspromoPanel::IMAGE_SPRITE;
  Show(crosspromoMenu, true);
}

void UIManager::OnCrosspromoAdCloseClicked() { Show(crosspromoMenu, false); }

void UIManager::CrosspromoMenuCloseClicked() { CrosspromoAdScript::OnCrosspromoAdCloseClicked.Raise(); }

void UIManager::CrosspromoMenuAdClicked() { CrosspromoAdScript::OnCrosspromoAdClicked.Raise(); }

void UIManager::OnLeaderboardsScreenRequested(const LeaderboardsScreen& screen) {
  SetText(leaderboardsScreenBestLabel, std::to_string(screen.best));
  SetText(leaderboardsScreenTotalLabel, std::to_string(screen.total));
  if (screen.runsKept == 0) {
    SetText(leaderboardsScreenPlaceLabel, Localized(text_keys::NO_RUNS_YET));
  } else {
    const std::string args[] = {std::to_string(screen.lastRunPlace), std::to_string(screen.runsKept)};
    SetText(leaderboardsScreenPlaceLabel, FormatText(Localized(text_keys::LAST_RUN_PLACE), args));
  }
  Show(leaderboardsScreen, true);
}

void UIManager::OnAchievementsScreenRequested() {
  std::string lines;
  for (const Achievement& achievement : AchievementsManager::Instance().achievements) {
    const std::string_view name = NameKey(achievement.id);
    if (name.empty()) continue;
    const std::string args[] = {std::to_string(static_cast<int>(achievement.progress))};
    if (!lines.empty()) lines += '\n';
    lines += Localized(name);
    lines += "  ";
    lines += FormatText(Localized(text_keys::PROGRESS_PERCENT), args);
  }
  SetText(achievementsScreenListLabel, lines);
  Show(achievementsScreen, true);
}

void UIManager::GamesServiceScreenCloseClicked() {
  AudioManager::Instance().PlaySound(SOUND::BACK_BUTTON_CLICK);
  Show(leaderboardsScreen, false);
  Show(achievementsScreen, false);
}

bool UIManager::ServiceWindowTookBackButton() {
  // The consent must be confirmed: the back button does not take it away.
  if (Showing(popupAdConsent)) return true;
  if (Showing(crosspromoMenu)) {
    CrosspromoMenuCloseClicked();
    return true;
  }
  if (Showing(leaderboardsScreen) || Showing(achievementsScreen)) {
    GamesServiceScreenCloseClicked();
    return true;
  }
  return false;
}

}  // namespace vel
