/*
 * Shares the end-of-game picture in two steps. The click puts up a loading overlay and asks
 * ScreenshotManager for a picture after a short delay; GameEndShareScreenshot then needs that
 * picture to be present, and saves and announces it. Both steps do nothing without nativeShare,
 * which holds the path of the saved file.
 */
#include <cstdlib>
#include <string>

#include "framework/GameState.h"
#include "marketing/AnalyticsManager.h"
#include "platform/Share.h"
#include "platform/files/Files.h"
#include "platform/image/PngEncode.h"
#include "platform/os/Clipboard.h"
#include "platform/os/Links.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/ScreenshotManager.h"
#include "text/LocalizationManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/UIManager.h"

namespace vel {

namespace {

constexpr float SCREENSHOT_DELAY = 0.1f;

// Keeps the slash: "/a/b/c.png" gives "/a/b/". With no slash, npos + 1 wraps to 0 and the result
// is empty.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('/') + 1); }

}  // namespace

void UIManager::GameEndMenuShareScoreClicked() {
  if (!nativeShare) return;
  AudioManager::Instance().PlaySound(SOUND::BUTTON_CLICK);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  takingScreenshot = true;
  ShowMessageOverlay("", true, icons::ICON_LOADING, true, true);
  ScreenshotManager::Instance().TakeScreenshot(SCREENSHOT_DELAY);
}

// The desktop's share sheet: the picture in the data folder, the text on the
// clipboard, a word on where the picture is, and the folder opened.
void UIManager::GameEndShareScreenshot() {
  const ScreenshotManager& screenshots = ScreenshotManager::Instance();
  if (!screenshots.screenShot || !nativeShare) return;
  if (AnalyticsManager::Exists()) AnalyticsManager::Instance().LogEvent(ANALYTICS_EVENT::GameEnd_Share);
  const std::vector<std::uint8_t> png = EncodePngRgb(*screenshots.screenShot);
  std::string error;
  // Leaves before the clipboard is touched, so the player is never told of a picture that was not
  // written.
  if (png.empty() || !files::WriteFileAtomically(nativeShare->storagePath, png, error)) return;
  Clipboard::SetText(shareText);
  const char* home = std::getenv("HOME");
  // HOME may be unset, and a std::string must not be built from a null pointer.
  const std::string args[] = {files::PathForPeople(nativeShare->storagePath, home ? home : "")};
  ShowMessageOverlay(FormatText(LocalizationManager::Instance().Get(text_keys::SHARE_PICTURE_SAVED), args),
                     false, {}, true, false);
  Links::OpenFolder(FolderOf(nativeShare->storagePath));
}

}  // namespace vel
