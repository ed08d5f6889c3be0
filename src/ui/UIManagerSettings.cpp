/*
 * Opens and closes the settings and switches the language while the game runs. Open and Close each
 * go with a change of game state, and only the close click asks MayMove first. A chosen language
 * goes through ApplyLanguage before the main page returns.
 */
#include <vector>

#include "framework/GameState.h"
#include "platform/Scene.h"
#include "text/LocalizationManager.h"
#include "text/Localize.h"
#include "ui/CanvasConfig.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

void UIManager::ShowSettingsMenu(bool) {
  settings.Open();
  GameState::Set(GAMESTATE::SETTINGS_MENU);
}

void UIManager::HideSettingsMenu(bool) {
  settings.Close();
  GameState::Set(GAMESTATE::MAIN_MENU);
}

void UIManager::SettingsMenuCloseClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::SETTINGS_CLOSE)) return;
  HideSettingsMenu(false);
}

void UIManager::SettingsMenuSetLanguageClicked(int language) {
  Click(SOUND::BUTTON_CLICK);
  ApplyLanguage(language);
  settings.ShowPage(settings.mainPage);
}

void UIManager::ApplyLanguage(int language) {
  // The language is set before anything else, since the labels refreshed below read their text in
  // the active one.
  LocalizationManager::Instance().SetActiveLanguage(language);
  settings.ShowLanguage();
  mainMenu.UpdateLanguage();
  // Every other label of the scene reads its text again, on every canvas, hidden ones included.
  std::vector<Localize*> labels;
  // The canvas is only a way to reach the scene, so this object serves when no main canvas is set.
  const SceneObject& canvas = canvasMainConfig ? canvasMainConfig->Object() : Object();
  if (const Scene* scene = canvas.GetScene()) {
    for (const SceneObject* root : scene->Roots()) root->GetComponentsInChildren(labels, true);
  }
  for (Localize* label : labels) label->Refresh();
  signIn.HandLabelToService();
}

}  // namespace vel
