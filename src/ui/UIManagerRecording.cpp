/*
 * Ties the screen recording service to its menu, its button and the messages the player sees. The
 * clicks ask the service to start or stop, and the buttons change when the service's events come
 * back, not in the click itself. Opening the menu hands over the game state it was opened from,
 * and closing sets the state that Close gives back. Saved and failed clips each end in a log line
 * and a message.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include "data/DataManager.h"
#include "framework/GameState.h"
#include "platform/files/Files.h"
#include "services/ScreenRecordingManager.h"
#include "services/SocialManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

// The key is the address of screenRecord, not this, because AddServiceListeners already uses this
// on the same sign-in event. With two keys, each set of listeners can be removed without taking
// the other along.
void UIManager::AddRecordingListeners() {
  const void* owner = &screenRecord;
  ScreenRecordingManager::OnScreenRecordingSupported.Add(owner,
                                                         [this] { SetScreenRecordButtonVisibility(false); });
  ScreenRecordingManager::OnScreenRecordingNotSupported.Add(
      owner, [this] { SetScreenRecordButtonVisibility(false); });
  ScreenRecordingManager::OnScreenRecordingStarted.Add(owner, [this] { UpdateScreenrecordMenuButtons(); });
  ScreenRecordingManager::OnScreenRecordingEnded.Add(owner, [this] { UpdateScreenrecordMenuButtons(); });
  ScreenRecordingManager::OnScreenRecordingSaved.Add(
      owner, [this](const std::string& path) { OnScreenRecordingSaved(path); });
  ScreenRecordingManager::OnScreenRecordingFailed.Add(
      owner, [this](const std::string& why) { OnScreenRecordingFailed(why); });
  // Signing in or out asks for the support check again, and its answer then comes back through the
  // two support events above.
  auto checkAgain = [] { ScreenRecordingManager::Instance().CheckScreenRecordingSupport(); };
  SocialManager::OnGooglePlayGamesLogInSuccess.Add(owner, checkAgain);
  SocialManager::OnGooglePlayGamesLogOutSuccess.Add(owner, checkAgain);
}

// The handlers capture this and the events belong to the classes, so every Add above needs its
// Remove here with the same key.
void UIManager::RemoveRecordingListeners() {
  const void* owner = &screenRecord;
  ScreenRecordingManager::OnScreenRecordingSupported.Remove(owner);
  ScreenRecordingManager::OnScreenRecordingNotSupported.Remove(owner);
  ScreenRecordingManager::OnScreenRecordingStarted.Remove(owner);
  ScreenRecordingManager::OnScreenRecordingEnded.Remove(owner);
  ScreenRecordingManager::OnScreenRecordingSaved.Remove(owner);
  ScreenRecordingManager::OnScreenRecordingFailed.Remove(owner);
  SocialManager::OnGooglePlayGamesLogInSuccess.Remove(owner);
  SocialManager::OnGooglePlayGamesLogOutSuccess.Remove(owner);
}

void UIManager::ScreenrecordClicked() {
  Click(SOUND::BUTTON_CLICK);
  ScreenRecordingManager::Instance().ShowOverlay();
  ShowScreenrecordMenu();
}

void UIManager::ShowScreenrecordMenu() {
  if (!MayMove(MenuPress::SCREENRECORD_OPEN)) return;
  // The buttons are brought up to date before the menu opens, so it does not appear with those of
  // an earlier recording state.
  UpdateScreenrecordMenuButtons();
  // The state has to be read before the next line replaces it, or closing the menu would have
  // SCREENRECORD_MENU to go back to.
  screenRecord.Open(GameState::Current());
  GameState::Set(GAMESTATE::SCREENRECORD_MENU);
  Log(ANALYTICS_EVENT::Screenrecord_Menu);
}

void UIManager::ScreenrecordMenuCloseClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::SCREENRECORD_CLOSE)) return;
  GameState::Set(screenRecord.Close());
}

// Record and Stop act only while their menu is up.
void UIManager::ScreenrecordMenuRecordClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (GameState::Current() != GAMESTATE::SCREENRECORD_MENU) return;
  ScreenRecordingManager::Instance().StartRecording();
}

void UIManager::ScreenrecordMenuLivestreamClicked() {
  Click(SOUND::BUTTON_CLICK);
  ScreenRecordingManager::Instance().StartLivestream();
}

void UIManager::ScreenrecordMenuStopClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (GameState::Current() != GAMESTATE::SCREENRECORD_MENU) return;
  ScreenRecordingManager::Instance().Stop();
}

void UIManager::ScreenrecordMenuFacecamClicked() {
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  data.SetSettingsCameraEnabled(!data.GetSettingsCameraEnabled());
  // The setting is read back after the write, so the button shows what is stored.
  screenRecord.ShowCamera(data.GetSettingsCameraEnabled());
}

void UIManager::ScreenrecordMenuMicrophoneClicked() {
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  data.SetSettingsMicrophoneEnabled(!data.GetSettingsMicrophoneEnabled());
  screenRecord.ShowMicrophone(data.GetSettingsMicrophoneEnabled());
}

// Asks the service each time instead of trusting the event that led here, so started, ended and
// opening can all share it.
void UIManager::UpdateScreenrecordMenuButtons() {
  screenRecord.ShowRecording(ScreenRecordingManager::Instance().IsRecording());
}

// The support check's answer, not the games service's sign-in: clips are
// made by the game itself.
void UIManager::SetScreenRecordButtonVisibility(bool) {
  // The argument is ignored, so both support events can call this alike. Exists is asked first, so
  // Instance is not reached without a manager.
  screenRecord.SetButtonUsable(ScreenRecordingManager::Exists() &&
                               ScreenRecordingManager::Instance().screenRecordingSupported);
}

void UIManager::OnScreenRecordingSaved(const std::string& path) {
  // getenv gives null when HOME is unset, and a string must not be built from null, so an empty
  // one stands in. The log gets the full path, the player the form made for people.
  const char* home = std::getenv("HOME");
  const std::string args[] = {files::PathForPeople(path, home ? home : "")};
  std::cerr << "vellorin: the clip is in " << path << "\n";
  message.Show(FormatText(Localized(text_keys::CLIP_SAVED), args), false, {}, true, false);
}

// The reason is in English words for whoever reads the log; the player reads the message in their language.
void UIManager::OnScreenRecordingFailed(const std::string& why) {
  std::cerr << "vellorin: no clip was made: " << why << "\n";
  message.Show(Localized(text_keys::CLIP_NOT_SAVED), false, {}, true, false);
}

}  // namespace vel
