#include "ui/screens/InventoryScreen.h"

#include <optional>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "text/LocalizationManager.h"
#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"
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

void InventoryScreen::ShowCategory(int categoryIndex, SceneObject* modelsCamera, int modelsLayer) {
  if (!scrollView || !PoolManager::Exists()) return;
  PoolManager& pools = PoolManager::Instance();
  focusedCategory = pools.GetInventoryCategoryByIndex(categoryIndex);
  const bool cleared = !scrollView->scrollviewItems.empty();
  if (cleared) scrollView->Clear();
  if (!focusedCategory || !scrollView->contentRect) return;
  InventoryCategory& category = *focusedCategory;
  Transform& grid = scrollView->contentRect->GetTransform();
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
    SetLayer(*ball, modelsLayer);
    ball->transform.localPosition = glm::vec3(0.0f);
    ball->transform.localScale = glm::vec3(1.0f);
    ball->transform.SetLocalEulerAngles(object.defaultOrientation);
    items.push_back(item);
    if (object.id == 0) toFocus = item;
  }
  scrollView->scrollviewItems = std::move(items);
  scrollView->initAutomatically = true;
  if (toFocus) scrollView->focusChild = toFocus;
  if (cleared) scrollView->Init(true, ORIENTATION::NONE);
  Show(modelsCamera, true);
}

void InventoryScreen::Focus(UIScrollViewItem& item) {
  if (!item.isItem || item.itemInventoryType == INVENTORY_OBJECT::NONE || !PoolManager::Exists()) return;
  focusedObject = PoolManager::Instance().GetInventoryObjectById(item.itemCategoryId, item.itemId);
  if (!focusedObject) return;
  AudioManager::Instance().PlaySound(SOUND::SCROLLVIEW_TICK);
  focusedItem = &item;
  if (selectButton) selectButton->Object().SetActive(true);
  if (focusedObject->unlocked) {
    Show(lockIcon, false);
    if (selectButtonLabel) selectButtonLabel->text.clear();
    if (selectButtonIconLabel) selectButtonIconLabel->text = icons::ICON_PLAY;
  } else {
    Show(lockIcon, true);
  }
}

bool InventoryScreen::FocusedUnlocked() const {
  return focusedItem && focusedObject && focusedObject->unlocked;
}

void InventoryScreen::Hide(SceneObject* modelsCamera) {
  Show(root, false);
  Show(modelsCamera, false);
  if (scrollView) scrollView->Clear();
  focusedItem = nullptr;
  focusedObject = nullptr;
}

}  // namespace vel
