#pragma once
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
// models camera; a locked ball is all in lockedItemMaterial's one dark colour
// and shows the lock icon.
class InventoryScreen {
 public:
  SceneObject* root = nullptr;
  UIScrollView* scrollView = nullptr;
  Button* selectButton = nullptr;
  Text* selectButtonLabel = nullptr;
  Text* selectButtonIconLabel = nullptr;
  SceneObject* lockIcon = nullptr;
  Color lockedItemMaterial{0.2f, 0.22f, 0.28f, 1};
  UIScrollViewItem* focusedItem = nullptr;
  InventoryCategory* focusedCategory = nullptr;
  InventoryObject* focusedObject = nullptr;

  // Fills the carousel with the category's balls on the models camera's layer, and shows that camera.
  void ShowCategory(int categoryIndex, SceneObject* modelsCamera, int modelsLayer);
  void Focus(UIScrollViewItem& item);
  bool FocusedUnlocked() const;
  // Hides the menu; its camera goes between the menu and the carousel.
  void Hide(SceneObject* modelsCamera);
};

}  // namespace vel
