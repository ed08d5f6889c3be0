#include "framework/GameState.h"
#include "services/AudioManager.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

void UIManager::ShowInventoryMenu(bool /*animate*/) {
  signIn.Hide();
  ShowInventoryCategory(0);
  // Shown once filled, so the carousel lays itself out a frame later.
  menu_actions::Show(inventory.root, true);
}

void UIManager::ShowInventoryCategory(int categoryIndex) {
  inventory.ShowCategory(categoryIndex, ui3DObjectsCamera, ui3DObjectsLayer);
}

// A locked ball is bought; an owned one becomes the player's, and the
// inventory closes to the main menu, where it bounces beside the title.
void UIManager::InventoryMenuSelectButtonClicked() {
  if (!inventory.FocusedUnlocked()) {
    inventory.BuyFocused();
    return;
  }
  AudioManager::Instance().PlaySound(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::INVENTORY_BACK)) return;
  inventory.ChooseFocused();
  CloseInventoryToMainMenu();
}

void UIManager::InventoryBackClicked() {
  AudioManager::Instance().PlaySound(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::INVENTORY_BACK)) return;
  CloseInventoryToMainMenu();
}

void UIManager::CloseInventoryToMainMenu() {
  GameState::Set(GAMESTATE::LOADING_MAIN_MENU);
  HideInventoryMenu(false);
  ShowMainMenu();
}

void UIManager::HideInventoryMenu(bool /*animate*/) {
  inventory.Hide(ui3DObjectsCamera);
  GameState::Set(GAMESTATE::MAIN_MENU);
}

}  // namespace vel
