#include <optional>
#include <vector>

#include "framework/GameState.h"
#include "platform/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "text/LocalizationManager.h"
#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"
#include "ui/UIScrollView.h"
#include "ui/UIScrollViewItem.h"

namespace vel {

using namespace menu_actions;

namespace {

// A pooled item grows in from almost nothing once it has the focus or not.
constexpr glm::vec3 NEAR_ZERO{0.001f};
constexpr const char* LOCKED_LABEL = "-";

// Every part of the model, so the camera that draws the layer sees all of it.
void SetLayer(SceneObject& object, int layer) {
  object.layer = layer;
  for (Transform* child : object.transform.Children()) SetLayer(child->Object(), layer);
}

// A pooled ball may have been drawn locked before: none gives it back its own colours.
void DrawWith(SceneObject& ball, std::optional<Color> material) {
  std::vector<MeshRenderer*> renderers;
  ball.GetComponentsInChildren(renderers, true);
  for (MeshRenderer* renderer : renderers) renderer->colorOverride = material;
}

}  // namespace

void UIManager::ShowInventoryMenu(bool /*animate*/) {
  Show(mainMenuGooglePlayGamesButton, false);
  ShowInventoryCategory(0);
  // Shown once filled, so the carousel lays itself out a frame later.
  Show(inventoryMenu, true);
}

void UIManager::ShowInventoryCategory(int categoryIndex) {
  if (!inventoryScrollView || !PoolManager::Exists()) return;
  PoolManager& pools = PoolManager::Instance();
  focusedScrollViewInventoryCategory = pools.GetInventoryCategoryByIndex(categoryIndex);
  const bool cleared = !inventoryScrollView->scrollviewItems.empty();
  if (cleared) inventoryScrollView->Clear();
  if (!focusedScrollViewInventoryCategory || !inventoryScrollView->contentRect) return;
  InventoryCategory& category = *focusedScrollViewInventoryCategory;
  Transform& grid = inventoryScrollView->contentRect->GetTransform();
  std::vector<UIScrollViewItem*> items;
  UIScrollViewItem* toFocus = nullptr;
  for (std::size_t i = 0; i < category.objects.size(); ++i) {
    const InventoryObject& object = category.objects[i];
    SceneObject* ball = pools.GetInventoryObjectGameObjectById(category.id, object.id);
    SceneObject* slot = pools.GetUIObject(UI_OBJECT::SCROLL_VIEW_ITEM);
    auto* item = slot ? slot->GetComponent<UIScrollViewItem>() : nullptr;
    if (!ball || !item || !item->itemContainer) {
      if (ball) pools.ReturnInventoryObjectGameObjectById(category.id, object.id, *ball);
      if (slot) pools.ReturnUIObject(UI_OBJECT::SCROLL_VIEW_ITEM, *slot);
      continue;
    }
    slot->SetParent(&grid.Object(), false);
    slot->transform.localScale = glm::vec3(1.0f);
    slot->transform.localPosition = glm::vec3(0.0f);
    slot->transform.SetLocalEulerAngles(glm::vec3(0.0f));
    item->index = static_cast<int>(i);
    item->isItem = true;
    item->itemCategoryId = category.id;
    item->itemId = object.id;
    item->itemInventoryType = static_cast<INVENTORY_OBJECT>(object.id);
    item->itemObject = &ball->transform;
    item->itemContainer->localScale = NEAR_ZERO;
    DrawWith(*ball, object.unlocked ? std::nullopt : std::optional(lockedItemMaterial));
    if (item->itemButtonLabel) {
      item->itemButtonLabel->text =
          object.unlocked ? LocalizationManager::Instance().Get(object.title) : LOCKED_LABEL;
    }
    ball->SetParent(&item->itemContainer->Object(), false);
    SetLayer(*ball, ui3DObjectsLayer);
    ball->transform.localPosition = glm::vec3(0.0f);
    ball->transform.localScale = glm::vec3(1.0f);
    ball->transform.SetLocalEulerAngles(object.defaultOrientation);
    items.push_back(item);
    if (object.id == 0) toFocus = item;
  }
  inventoryScrollView->scrollviewItems = std::move(items);
  inventoryScrollView->initAutomatically = true;
  if (toFocus) inventoryScrollView->focusChild = toFocus;
  if (cleared) inventoryScrollView->Init(true, ORIENTATION::NONE);
  Show(ui3DObjectsCamera, true);
}

void UIManager::OnScrollViewFocused(UIScrollViewItem& item) {
  if (!item.isItem || item.itemInventoryType == INVENTORY_OBJECT::NONE || !PoolManager::Exists()) return;
  focusedScrollViewInventoryObject =
      PoolManager::Instance().GetInventoryObjectById(item.itemCategoryId, item.itemId);
  if (!focusedScrollViewInventoryObject) return;
  AudioManager::Instance().PlaySound(SOUND::SCROLLVIEW_TICK);
  focusedScrollViewItem = &item;
  if (inventoryMenuSelectButton) inventoryMenuSelectButton->Object().SetActive(true);
  if (focusedScrollViewInventoryObject->unlocked) {
    Show(lockIcon, false);
    if (inventoryMenuSelectButtonLabel) inventoryMenuSelectButtonLabel->text.clear();
    if (inventoryMenuSelectButtonIconLabel) inventoryMenuSelectButtonIconLabel->text = icons::ICON_PLAY;
  } else {
    Show(lockIcon, true);
  }
}

void UIManager::InventoryMenuSelectButtonClicked() {
  if (!focusedScrollViewItem || !focusedScrollViewInventoryObject) return;
  if (focusedScrollViewInventoryObject->unlocked) MainMenuPlayClicked();
}

void UIManager::InventoryBackClicked() {
  AudioManager::Instance().PlaySound(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::INVENTORY_BACK)) return;
  GameState::Set(GAMESTATE::LOADING_MAIN_MENU);
  HideInventoryMenu(false);
  ShowMainMenu();
}

void UIManager::HideInventoryMenu(bool /*animate*/) {
  Show(inventoryMenu, false);
  Show(ui3DObjectsCamera, false);
  if (inventoryScrollView) inventoryScrollView->Clear();
  focusedScrollViewItem = nullptr;
  focusedScrollViewInventoryObject = nullptr;
  GameState::Set(GAMESTATE::MAIN_MENU);
}

}  // namespace vel
