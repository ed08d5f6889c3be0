/*
 * Fills a carousel with pooled ball models, follows which one has the focus, and buys or chooses
 * that one. LoadCollection settles chosenBall, which ShowCategory later uses to pick the item to
 * focus while it pairs each ball with a pooled slot. Focus records the item and its object;
 * BuyFocused, ChooseFocused and FocusedUnlocked work on that record until Hide clears it. Unlocked
 * flags are changed on the objects the pool manager hands out, while BallCollection keeps what is
 * saved.
 */
#include "ui/screens/InventoryScreen.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "config/BallPrices.h"
#include "config/CurrencyType.h"
#include "data/BallCollection.h"
#include "data/DataManager.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/render/Mesh.h"
#include "platform/text/AppendNumber.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "text/LocalizationManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"
#include "ui/UIScrollView.h"
#include "ui/UIScrollViewItem.h"
#include "ui/UiBuild.h"

namespace vel {

using namespace menu_actions;

namespace {

// A pooled item grows in from almost nothing once it has the focus or not.
constexpr glm::vec3 NEAR_ZERO{0.001f};
// A refused purchase: the button swings side to side, dying away.
constexpr float SHAKE_DISTANCE = 18.0f;
constexpr float SHAKE_TIME = 0.35f;
constexpr int SHAKE_SWINGS = 3;

// A pooled ball may have been drawn locked before: none gives it back its own colours.
void DrawWith(SceneObject& ball, std::optional<Color> material) {
  std::vector<MeshRenderer*> renderers;
  ball.GetComponentsInChildren(renderers, true);
  for (MeshRenderer* renderer : renderers) renderer->colorOverride = material;
}

// A ball the table does not price is not for sale: it stays as stored.
std::optional<int> PriceOf(const InventoryObject& ball) {
  // A ball's id doubles as its INVENTORY_OBJECT value, so a cast is enough to reach the price
  // table.
  return BallPrices::PriceOf(static_cast<INVENTORY_OBJECT>(ball.id));
}

// Null while there is no pool manager, so the caller has to check before reading the list.
InventoryCategory* Balls() {
  return PoolManager::Exists()
             ? PoolManager::Instance().GetInventoryCategoryById(static_cast<int>(INVENTORY_CATEGORY::BALLS))
             : nullptr;
}

}  // namespace

// Without a ball category, or with an empty one, chosenBall stays as it was; past that check
// front() has a ball to return.
void InventoryScreen::LoadCollection() {
  InventoryCategory* balls = Balls();
  if (!balls || balls->objects.empty()) return;
  InventoryObject& first = balls->objects.front();
  // The flag in memory and the saved one are set together; when the flag is already on, nothing is
  // written.
  if (!first.unlocked) {
    first.unlocked = true;
    BallCollection::SaveOwned(balls->id, first.id);
  }
  // Only the field is corrected below when the stored choice cannot be used; the store is written
  // again in ChooseFocused.
  chosenBall = BallCollection::ChosenBall(first.id);
  const InventoryObject* chosen = PoolManager::Instance().GetInventoryObjectById(balls->id, chosenBall);
  // A stored choice of a ball that is gone or not owned falls back to the first.
  if (!chosen || !chosen->unlocked) chosenBall = first.id;
}

// The label is emptied first, so a ball without a price leaves it blank instead of keeping the
// text of a pooled label's last use.
void InventoryScreen::ShowPrice(Text& label, const InventoryObject& ball) const {
  const std::optional<int> price = PriceOf(ball);
  label.text.clear();
  if (!price) return;
  AppendNumber(label.text, *price);
  if (DataManager::Exists())
    label.text += DataManager::Instance().GetCurrency(CURRENCY_TYPE::COINS).smallTextSpriteTag;
}

void InventoryScreen::ShowCategory(int categoryIndex, SceneObject* modelsCamera, int modelsLayer) {
  if (!scrollView || !PoolManager::Exists()) return;
  PoolManager& pools = PoolManager::Instance();
  focusedCategory = pools.GetInventoryCategoryByIndex(categoryIndex);
  // Remembers whether the view held items: then Init is called by hand at the end, while a first
  // fill only sets initAutomatically.
  const bool cleared = !scrollView->scrollviewItems.empty();
  if (cleared) scrollView->Clear();
  // An index with no category ends here with the carousel already emptied, and BuyFocused then
  // refuses because focusedCategory is null.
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
    // Ball and slot are borrowed separately, so either can be missing. Whichever did arrive goes
    // back to its pool, and the carousel goes on without this ball.
    if (!ball || !item || !item->itemContainer) {
      if (ball) pools.ReturnInventoryObjectGameObjectById(category.id, object.id, *ball);
      if (slot) pools.ReturnUIObject(UI_OBJECT::SCROLL_VIEW_ITEM, *slot);
      continue;
    }
    slot->SetParent(&grid.Object(), false);
    // A pooled slot may still carry the size, place and turn of its last use, so all three are
    // reset under the grid.
    slot->transform.localScale = glm::vec3(1.0f);
    slot->transform.localPosition = glm::vec3(0.0f);
    slot->transform.SetLocalEulerAngles(glm::vec3(0.0f));
    item->index = static_cast<int>(i);
    item->isItem = true;
    item->itemCategoryId = category.id;
    item->itemId = object.id;
    item->itemInventoryType = static_cast<INVENTORY_OBJECT>(object.id);
    // Kept so that BuyFocused can give the ball its own colours back without filling the carousel
    // again.
    item->itemObject = &ball->transform;
    item->itemContainer->localScale = NEAR_ZERO;
    DrawWith(*ball, object.unlocked ? std::nullopt : std::optional(lockedItemMaterial));
    if (item->itemButtonLabel) {
      if (object.unlocked) {
        item->itemButtonLabel->text = LocalizationManager::Instance().Get(object.title);
      } else {
        ShowPrice(*item->itemButtonLabel, object);
      }
    }
    ball->SetParent(&item->itemContainer->Object(), false);
    ui_build::SetLayerOfTree(*ball, modelsLayer);
    ball->transform.localPosition = glm::vec3(0.0f);
    ball->transform.localScale = glm::vec3(1.0f);
    ball->transform.SetLocalEulerAngles(object.defaultOrientation);
    items.push_back(item);
    // The first usable item is the fallback until the chosen ball turns up. With ids 4, 7, 9 and
    // chosenBall 7, toFocus is 4, then 7, and 9 leaves it alone.
    if (object.id == chosenBall || !toFocus) toFocus = item;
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
  // A failed lookup leaves focusedObject null, so buying and choosing refuse even though
  // focusedItem still points at the earlier item.
  if (!focusedObject) return;
  AudioManager::Instance().PlaySound(SOUND::SCROLLVIEW_TICK);
  focusedItem = &item;
  if (selectButton) selectButton->Object().SetActive(true);
  // The notice of missing coins belongs to the ball it was raised for, so a new focus takes it
  // away.
  if (noticeLabel) noticeLabel->Object().SetActive(false);
  // The button's text and icon labels take turns: each branch fills one and clears the other.
  if (focusedObject->unlocked) {
    Show(lockIcon, false);
    if (selectButtonLabel) selectButtonLabel->text.clear();
    if (selectButtonIconLabel) selectButtonIconLabel->text = icons::ICON_PLAY;
  } else {
    Show(lockIcon, true);
    if (selectButtonLabel) ShowPrice(*selectButtonLabel, *focusedObject);
    if (selectButtonIconLabel) selectButtonIconLabel->text.clear();
  }
}

// False also when nothing is focused, the ball is owned already or it has no price; only a refusal
// by Buy shakes the button.
bool InventoryScreen::BuyFocused() {
  if (!focusedItem || !focusedObject || focusedObject->unlocked || !focusedCategory) return false;
  const std::optional<int> price = PriceOf(*focusedObject);
  if (!price) return false;
  const BallCollection::Purchase purchase =
      BallCollection::Buy(focusedCategory->id, focusedObject->id, *price);
  // The flag, the colours and the labels wait for this answer, so a refused ball stays locked
  // everywhere.
  if (!purchase.bought) {
    ShowMissing(purchase.missingCoins);
    return false;
  }
  focusedObject->unlocked = true;
  Log(ANALYTICS_EVENT::Inventory_Set_Ball);
  Click(SOUND::BUTTON_CLICK);
  if (focusedItem->itemObject) DrawWith(focusedItem->itemObject->Object(), std::nullopt);
  if (focusedItem->itemButtonLabel)
    focusedItem->itemButtonLabel->text = LocalizationManager::Instance().Get(focusedObject->title);
  // Focusing the same item again, now that its flag is set, hides the lock and turns the price
  // into the play icon.
  Focus(*focusedItem);
  return true;
}

void InventoryScreen::ShowMissing(int coins) {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (noticeLabel) {
    // The builder is a string shared by reference with its owner, so old content goes first and
    // the result is copied into args.
    textBuilder.clear();
    AppendNumber(textBuilder, coins);
    const std::string args[] = {textBuilder};
    noticeLabel->text = FormatText(Localized(text_keys::COINS_MISSING), args);
    noticeLabel->Object().SetActive(true);
  }
  if (!selectButton) return;
  SceneObject& button = selectButton->Object();
  auto* rect = button.GetComponent<RectTransform>();
  if (!rect) return;
  // A second refusal during a shake would otherwise leave two tweens writing the same position.
  Tweens::Cancel(button);
  // Taken from the stored rest, not from where the button is now: a shake cut short leaves it off
  // to one side, and repeated refusals would make it drift.
  const glm::vec2 rest = selectButtonRest;
  Tweens::Value(&button, 0.0f, 1.0f, SHAKE_TIME, [rect, rest](float t) {
    // SHAKE_SWINGS full waves, scaled down towards zero at t = 1. At t = 1/12 the sine is 1 and
    // the factor 11/12, so the button stands 16.5 to the right; at t = 1/4 it is 13.5 to the left.
    const float swing = std::sin(t * SHAKE_SWINGS * 2 * std::numbers::pi_v<float>) * (1 - t);
    rect->anchoredPosition = rest + glm::vec2(SHAKE_DISTANCE * swing, 0);
  }).SetOnComplete([rect, rest] { rect->anchoredPosition = rest; });
}

void InventoryScreen::ChooseFocused() {
  if (!FocusedUnlocked()) return;
  chosenBall = focusedObject->id;
  BallCollection::ChooseBall(chosenBall);
  Log(ANALYTICS_EVENT::Inventory_Set_Ball);
}

bool InventoryScreen::FocusedUnlocked() const {
  return focusedItem && focusedObject && focusedObject->unlocked;
}

void InventoryScreen::Hide(SceneObject* modelsCamera) {
  Show(root, false);
  Show(modelsCamera, false);
  if (scrollView) scrollView->Clear();
  // After Clear the item is no longer the carousel's, so the pointers are dropped. focusedCategory
  // stays, but buying needs the item as well.
  focusedItem = nullptr;
  focusedObject = nullptr;
}

}  // namespace vel
