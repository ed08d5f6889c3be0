#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/Color.h"

namespace vel {

class Button;
class SceneObject;
class Text;
class UIScrollView;
class UIScrollViewItem;
struct InventoryCategory;
struct InventoryObject;

// The inventory's carousel of balls, drawn over the canvas by the menus'
// models camera; a locked ball is all in lockedItemMaterial's one dark colour,
// shows the lock icon and its price, and Select buys it.
class InventoryScreen {
 public:
  explicit InventoryScreen(std::string& textBuilder) : textBuilder(textBuilder) {}

  SceneObject* root = nullptr;
  UIScrollView* scrollView = nullptr;
  Button* selectButton = nullptr;
  // Where the select button stands when it is not shaking.
  glm::vec2 selectButtonRest{0.0f};
  Text* selectButtonLabel = nullptr;
  Text* selectButtonIconLabel = nullptr;
  // Says how many coins a ball the player cannot afford still needs.
  Text* noticeLabel = nullptr;
  SceneObject* lockIcon = nullptr;
  Color lockedItemMaterial{0.2f, 0.22f, 0.28f, 1};
  UIScrollViewItem* focusedItem = nullptr;
  InventoryCategory* focusedCategory = nullptr;
  InventoryObject* focusedObject = nullptr;
  // The id of the ball the player plays with.
  int chosenBall = 0;

  // Once the balls' flags are read: every player owns the first ball, and the
  // ball chosen last is the player's again.
  void LoadCollection();
  // Fills the carousel with the category's balls on the models camera's layer, and shows that camera.
  void ShowCategory(int categoryIndex, SceneObject* modelsCamera, int modelsLayer);
  void Focus(UIScrollViewItem& item);
  bool FocusedUnlocked() const;
  // Buys the focused locked ball when the wallet holds its price, else shakes
  // the button and says what is missing. True when bought.
  bool BuyFocused();
  // The focused owned ball becomes the player's.
  void ChooseFocused();
  // Hides the menu; its camera goes between the menu and the carousel.
  void Hide(SceneObject* modelsCamera);

 private:
  void ShowPrice(Text& label, const InventoryObject& ball) const;
  void ShowMissing(int coins);
  std::string& textBuilder;
};

}  // namespace vel
