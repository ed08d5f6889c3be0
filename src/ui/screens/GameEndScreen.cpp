/*
 * Fills the game-end menu from the finished run and shares its score. The run has to be set before
 * Show, which writes the same lines to the menu and to the share card and prepares the share text.
 * Sharing then takes two steps: ShareScoreClicked asks for a screenshot, and ShareScreenshot, once
 * there is one, saves it and copies the text that Show prepared.
 */
#include "ui/screens/GameEndScreen.h"

#include <cstdlib>
#include <vector>

#include "config/GameConfig.h"
#include "gameplay/GameManager.h"
#include "platform/Share.h"
#include "platform/files/Files.h"
#include "platform/os/Clipboard.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/ScreenshotManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/DesktopLinks.h"
#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"
#include "ui/screens/MessageOverlay.h"

namespace vel {

using namespace menu_actions;

namespace {

constexpr float LEADERBOARDS_ICON_SIZE = 85.0f;
constexpr float ACHIEVEMENTS_ICON_SIZE = 95.0f;
constexpr float CELEBRATION_SOUND_DELAY = 0.5f;
constexpr float SCREENSHOT_DELAY = 0.1f;

// Keeps the closing slash, so "/a/b/c.png" gives "/a/b/". Without a slash the result is empty, as
// npos plus one wraps round to 0.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

}  // namespace

void GameEndScreen::SetServiceIcons() const {
  if (leaderboardsIconLabel) {
    leaderboardsIconLabel->text = icons::ICON_GOOGLE_PLAY_LEADERBOARDS;
    leaderboardsIconLabel->fontSize = LEADERBOARDS_ICON_SIZE;
  }
  if (achievementsIconLabel) {
    achievementsIconLabel->text = icons::ICON_GOOGLE_PLAY_ACHIEVEMENTS;
    achievementsIconLabel->fontSize = ACHIEVEMENTS_ICON_SIZE;
  }
}

// Shows the run just finished: counting it and sending its score to the
// boards was the run's own end.
void GameEndScreen::Show() {
  // In another mode the labels and the share text keep what they held, and only the menu itself is
  // shown.
  if (GameManager::Instance().gameMode == GAME_MODE::MODE_1) {
    const std::int64_t best = run.bestBefore;
    const std::int64_t score = run.score;
    if (run.NewBest()) {
      if (confetti) confetti->SetActive(true);
      textBuilder = Localized(text_keys::NEW_HIGHSCORE);
      AudioManager::Instance().PlaySound(SOUND::HIGHSCORE, CELEBRATION_SOUND_DELAY);
      AudioManager::Instance().PlaySound(SOUND::YELL, CELEBRATION_SOUND_DELAY);
    } else {
      if (confetti) confetti->SetActive(false);
      textBuilder = Localized(text_keys::HIGHSCORE);
      textBuilder += ": ";
      textBuilder += std::to_string(best);
    }
    SetText(bestScoreLabel, textBuilder);
    SetText(shareBestScoreLabel, textBuilder);
    SetText(scoreLabel, std::to_string(score));
    SetText(shareScoreLabel, std::to_string(score));
    const std::string args[] = {std::string(GameConfig::GAME_HASHTAG), std::to_string(score)};
    shareText = FormatText(Localized(text_keys::SHARE_SCORE), args);
    shareText += " ";
    shareText += Localized(text_keys::DOWNLOAD);
    shareText += ": ";
    shareText += GameConfig::GAME_STORE_SHORT_URL;
    shareText += " ";
    shareText += GameConfig::DEVELOPER_TWITTER_HANDLE;
  }
  if (root) root->SetActive(true);
}

void GameEndScreen::Hide() const {
  if (confetti) confetti->SetActive(false);
  if (root) root->SetActive(false);
}

void GameEndScreen::ShareScoreClicked() {
  if (!nativeShare) return;
  AudioManager::Instance().PlaySound(SOUND::BUTTON_CLICK);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  // Raised before the request, so code that looks at it during the screenshot's delay already sees
  // a share under way.
  takingScreenshot = true;
  message.Show("", true, icons::ICON_LOADING, true, true);
  ScreenshotManager::Instance().TakeScreenshot(SCREENSHOT_DELAY);
}

// The picture in the data folder, the text on the clipboard, a word on where
// the picture is, and the folder opened.
void GameEndScreen::ShareScreenshot() const {
  const ScreenshotManager& screenshots = ScreenshotManager::Instance();
  if (!screenshots.screenShot || !nativeShare) return;
  Log(ANALYTICS_EVENT::GameEnd_Share);
  // getenv gives null when HOME is not set, so an empty string is passed in its place.
  const char* home = std::getenv("HOME");
  const std::string args[] = {files::PathForPeople(nativeShare->storagePath, home ? home : "")};
  // The picture is written first: if that fails, the clipboard keeps what it had, no folder opens,
  // and the message is given the path that was tried.
  if (!screenshots.WriteSharePicture(nativeShare->storagePath)) {
    message.Show(FormatText(Localized(text_keys::SHARE_PICTURE_NOT_SAVED), args), false, {}, true, false);
    return;
  }
  Clipboard::SetText(shareText);
  message.Show(FormatText(Localized(text_keys::SHARE_PICTURE_SAVED), args), false, {}, true, false);
  desktop_links::OpenFolder(message, FolderOf(nativeShare->storagePath));
}

}  // namespace vel
