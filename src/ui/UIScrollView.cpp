/*
 * Lays out a list of cells, finds the focused one from how far the content has scrolled, and
 * reports when it changes. Init sizes the viewport and cells and sets initialized, without which
 * Update and the focus steps do nothing. Update compares the focused cell with previousFocusChild,
 * sends the change to listeners and linked lists, then snaps and scales. A jump by
 * FocusOnItemInstantly sets previousFocusChild itself, so Update does not report it again. Clear
 * undoes it all and lets Init run afresh.
 */
#include "ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"
#include "platform/ui/ScrollRect.h"
#include "pools/PoolManager.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "ui/UIScrollViewItem.h"

namespace vel {

namespace {

glm::vec2 SizeOf(const RectTransform& rect) {
  const CanvasRect r = rect.Rect();
  return {r.width, r.height};
}

// A blend of a frame's time times a speed, never past the target.
float Fraction(float speed) { return std::min(1.0f, Time::unscaledDeltaTime * speed); }

}  // namespace

void UIScrollView::Awake() {
  if (canvasRect && previousCanvasRectSize == glm::vec2(0.0f)) previousCanvasRectSize = SizeOf(*canvasRect);
  // LayOut overwrites sizeDelta, yet needs the scene's size across the list when the cells do not
  // fill the content area.
  if (contentRect) originalContentRectSize = contentRect->sizeDelta;
}

void UIScrollView::OnEnable() {
  // A list that was hidden and shown again keeps its layout; after Clear it is set up anew. If two
  // waits overlap, the second finds initialized set and Init returns at once.
  if (!initialized && initAutomatically) StartRoutine(WaitAndInit());
}

// The canvas has its final size one frame after the list appears.
Routine UIScrollView::WaitAndInit() {
  co_await NextFrame{};
  // NONE makes Init ask the hardware for the orientation.
  Init(false, ORIENTATION::NONE);
}

// Numbers the cells placed in the scene. The running number is index and id in one, and an item
// also takes it as its category, so the third item pairs with the third category of a linked list.
// Children without a UIScrollViewItem use up no number.
void UIScrollView::CollectGridChildren() {
  if (!contentRect) return;
  int n = 0;
  for (Transform* child : contentRect->GetTransform().Children()) {
    auto* item = child->Object().GetComponent<UIScrollViewItem>();
    if (!item) continue;
    const bool category = type == SCROLL_VIEW::CATEGORY;
    item->isCategory = category;
    item->categoryId = category ? n : 0;
    item->isItem = !category;
    item->itemId = item->itemCategoryId = category ? 0 : n;
    item->index = n++;
    scrollviewItems.push_back(item);
  }
}

// Runs once unless forced, and a forced run lays the same cells out again, for instance for
// another orientation. A list filled beforehand keeps its own index and ids, because children are
// collected only when it is empty.
void UIScrollView::Init(bool forceInit, ORIENTATION orientation) {
  if (initialized && !forceInit) return;
  scrollviewItemCount = 0;
  if (scrollviewItems.empty()) CollectGridChildren();
  scrollviewItemCount = static_cast<int>(scrollviewItems.size());
  const glm::vec2 canvas = canvasRect ? SizeOf(*canvasRect) : glm::vec2(1.0f);
  if (orientation == ORIENTATION::NONE) orientation = HardwareManager::GetOrientation();
  if (scrollViewRect) {
    // The size is measured before the anchors move, then written back as sizeDelta.
    glm::vec2 viewport = SizeOf(*scrollViewRect);
    if (fullWidth) viewport.x = canvas.x;
    if (fullHeight) viewport.y = canvas.y;
    scrollViewRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    scrollViewRect->sizeDelta = viewport;
    // Each orientation has its own scroll axis in the scene settings. Where that is NONE, the
    // cells are not laid out.
    direction = orientation == ORIENTATION::HORIZONTAL ? landscapeScrollDirection
                : orientation == ORIENTATION::VERTICAL ? portraitScrollDirection
                                                       : ORIENTATION::NONE;
    if (direction != ORIENTATION::NONE) LayOut(viewport);
  }
  if (scrollRect) {
    scrollRect->SetContentPosition(glm::vec2(0.0f));
    scrollRect->velocity = glm::vec2(0.0f);
  } else if (contentRect) {
    contentRect->anchoredPosition = glm::vec2(0.0f);
  }
  // Comes after the reset to zero, which would otherwise undo the focus. Listeners hear of it,
  // linked lists do not.
  if (focusChild) FocusOnItemInstantly(*focusChild, true, false);
  initialized = true;
}

// Cells along the scroll axis fill the viewport itemsOnScreen at a time; the
// pad lets the first and last cells reach the middle.
void UIScrollView::LayOut(glm::vec2 viewport) {
  if (!contentRect) return;
  const bool vertical = direction == ORIENTATION::VERTICAL;
  const int across = std::max(1, vertical ? columns : rows);
  const int along = std::max(1, itemsOnScreen);
  // Rounded down to whole units, so the cells never need more room than the viewport has: 1003
  // wide with 5 on screen gives cells of 200.
  if (cellsFillContentArea) {
    cellSize = vertical ? glm::vec2(std::floor(viewport.x / across), std::floor(viewport.y / along))
                        : glm::vec2(std::floor(viewport.x / along), std::floor(viewport.y / across));
  }
  const float cellAlong = vertical ? cellSize.y : cellSize.x;
  // With a viewport of 1000 and cells of 200 the pad is 500 - 100 = 400, so the first cell spans
  // 400 to 600, right in the middle. Seven such cells in one row make the content 1400 + 800 =
  // 2200 long.
  const float pad = std::floor((vertical ? viewport.y : viewport.x) * 0.5f - cellAlong * 0.5f);
  // Rounds up, so a part-filled line still gets its room: 7 items in 2 rows make (7 + 1) / 2 = 4
  // columns.
  const int lines = (scrollviewItemCount + across - 1) / across;
  const float length = lines * cellAlong + (centerItems ? 2 * pad : 0);
  const float padding = centerItems ? pad : 0;
  if (vertical) {
    contentRect->sizeDelta = {cellsFillContentArea ? viewport.x : originalContentRectSize.x, length};
    contentRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect->pivot = {0.5f, 1};
  } else {
    contentRect->sizeDelta = {length, cellsFillContentArea ? viewport.y : originalContentRectSize.y};
    contentRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    contentRect->pivot = {0, 0.5f};
  }
  if (scrollRect) {
    scrollRect->horizontal = !vertical;
    scrollRect->vertical = vertical;
  }
  // Vertical lists fill row by row, horizontal ones column by column, each
  // line centred across the list.
  const glm::vec2 content = contentRect->sizeDelta;
  for (UIScrollViewItem* item : scrollviewItems) {
    if (!item->itemRect) continue;
    const int line = item->index / across, slot = item->index % across;
    const float acrossStart =
        vertical ? (content.x - across * cellSize.x) * 0.5f : (content.y - across * cellSize.y) * 0.5f;
    // The cells hang from the content's top left corner, so positions down the list are negative.
    glm::vec2 corner = vertical ? glm::vec2(acrossStart + slot * cellSize.x, -(padding + line * cellSize.y))
                                : glm::vec2(padding + line * cellSize.x, -(acrossStart + slot * cellSize.y));
    item->itemRect->SetAnchors({0, 1}, {0, 1});
    item->itemRect->pivot = {0, 1};
    item->itemRect->anchoredPosition = corner;
    item->itemRect->sizeDelta = cellSize;
  }
}

// Works from the scroll position alone, so it also holds during a drag. Null comes back only from
// an empty list; with no cell size yet, the first item counts as focused.
UIScrollViewItem* UIScrollView::GetFocusedItem() const {
  if (scrollviewItems.empty()) return nullptr;
  const glm::vec2 at = contentRect ? contentRect->anchoredPosition : glm::vec2(0.0f);
  const bool vertical = direction == ORIENTATION::VERTICAL;
  const float cell = vertical ? cellSize.y : cellSize.x;
  if (cell <= 0) return scrollviewItems.front();
  // The half cell puts the change of focus midway between two cells. In a horizontal list with
  // cells of 100, at.x = -130 gives 180 and item 1, while -150 gives 200 and item 2. Vertical
  // content moves the other way, hence the sign.
  const float a = vertical ? at.y + cell * 0.5f : cell * 0.5f - at.x;
  const int last = static_cast<int>(scrollviewItems.size()) - 1;
  // Content pulled past either end still gives the first or last item.
  const int k = std::clamp(static_cast<int>(std::floor(a / cell)), 0, last);
  return scrollviewItems[static_cast<std::size_t>(k)];
}

// The inverse of GetFocusedItem: the content position that brings the item to the focus. The pad
// from LayOut is left out, since it already centres item 0 at zero.
glm::vec2 UIScrollView::GetItemPosition(const UIScrollViewItem& item) const {
  if (direction == ORIENTATION::VERTICAL) return {0, item.index * cellSize.y};
  return {-item.index * cellSize.x, 0};
}

void UIScrollView::FocusOnItemInstantly(UIScrollViewItem& item, bool sendEvent, bool sendEventToLinked) {
  if (contentRect) contentRect->anchoredPosition = GetItemPosition(item);
  // Left over speed would carry the content off the item again.
  if (scrollRect) scrollRect->velocity = glm::vec2(0.0f);
  // Setting previousFocusChild too keeps Update from seeing a change and sending the event a
  // second time.
  focusChild = previousFocusChild = &item;
  SendFocusChangedEvent(item, sendEvent, sendEventToLinked);
}

void UIScrollView::SendFocusChangedEvent(UIScrollViewItem& item, bool sendEvent, bool sendEventToLinked) {
  if (sendEvent) OnScrollViewFocused.Raise(*this, item);
  if (!sendEventToLinked) return;
  // A list of type NONE sends NONE, which no receiver acts on.
  const SCROLL_VIEW_EVENT event = type == SCROLL_VIEW::CATEGORY ? SCROLL_VIEW_EVENT::CATEGORY_CHANGED
                                  : type == SCROLL_VIEW::ITEMS  ? SCROLL_VIEW_EVENT::ITEM_CHANGED
                                                                : SCROLL_VIEW_EVENT::NONE;
  for (UIScrollView* linked : linkedScrollViews) {
    if (linked) linked->ReceiveEventFromLinkedScrollView(event, *this, item);
  }
}

// Items and categories meet by category id. With items of categories 0, 0, 1, 1, choosing category
// 1 jumps to the third item, the first that matches; an id without a match changes nothing.
void UIScrollView::ReceiveEventFromLinkedScrollView(SCROLL_VIEW_EVENT event, UIScrollView& /*sender*/,
                                                    UIScrollViewItem& senderItem) {
  if (scrollviewItems.empty()) return;
  if (event == SCROLL_VIEW_EVENT::ITEM_CHANGED && type == SCROLL_VIEW::CATEGORY) {
    if (!senderItem.isItem) return;
    // Moving between items of one category leaves the category list alone.
    if (focusChild && focusChild->categoryId == senderItem.itemCategoryId) return;
    for (UIScrollViewItem* item : scrollviewItems) {
      // Both flags are false, so the answer is not sent back and two linked lists cannot call each
      // other without end.
      if (item->categoryId == senderItem.itemCategoryId) return FocusOnItemInstantly(*item, false, false);
    }
  } else if (event == SCROLL_VIEW_EVENT::CATEGORY_CHANGED && type == SCROLL_VIEW::ITEMS) {
    if (!senderItem.isCategory) return;
    if (focusChild && focusChild->itemCategoryId == senderItem.categoryId) return;
    for (UIScrollViewItem* item : scrollviewItems) {
      if (item->itemCategoryId == senderItem.categoryId) return FocusOnItemInstantly(*item, false, false);
    }
  }
}

void UIScrollView::StepFocus(int step) {
  const UIScrollViewItem* focused = GetFocusedItem();
  if (!focused || !initialized || dragging) return;
  const int next = focused->index + step;
  // The ends do not wrap round: a step before the first or past the last item is dropped.
  if (next < 0 || next >= static_cast<int>(scrollviewItems.size())) return;
  FocusOnItemInstantly(*scrollviewItems[static_cast<std::size_t>(next)], true, true);
}

void UIScrollView::FocusOnItemAt(glm::vec2 screenPoint) {
  const UIScrollViewItem* focused = GetFocusedItem();
  if (!focused || !initialized || dragging) return;
  for (UIScrollViewItem* item : scrollviewItems) {
    if (item == focused || !item->itemRect) continue;
    // The cell's own rect is tested, not the container that grows with the focus.
    if (CanvasPointer::ScreenRectOf(*item->itemRect).Contains(screenPoint))
      return FocusOnItemInstantly(*item, true, true);
  }
}

float UIScrollView::AxisSpeed() const {
  // Without a ScrollRect there is no glide to wait for, so zero lets the snap start at once.
  if (!scrollRect) return 0.0f;
  return std::abs(direction == ORIENTATION::VERTICAL ? scrollRect->velocity.y : scrollRect->velocity.x);
}

void UIScrollView::Update() {
  if (!initialized || scrollviewItems.empty()) return;
  if (arrowKeys && Input::SideStepPressed() != 0) StepFocus(Input::SideStepPressed());
  UIScrollViewItem* focused = GetFocusedItem();
  // Scrolling past a cell border gets here and ticks and vibrates; an arrow key step has already
  // updated previousFocusChild and stays silent.
  if (!previousFocusChild || previousFocusChild->index != focused->index) {
    previousFocusChild = focused;
    SendFocusChangedEvent(*focused, true, true);
    if (playScrollSound) AudioManager::Instance().PlaySound(SOUND::SCROLLVIEW_TICK);
    HardwareManager::Vibrate(Vibration::Selection);
  }
  for (UIScrollViewItem* item : scrollviewItems) {
    const bool isFocused = item->index == focused->index;
    if (isFocused) {
      item->Object().SetActive(true);
      // The snap waits for the finger and for the glide to slow down, or it would pull against
      // both.
      if (snap && !dragging && AxisSpeed() < snapMaxDistance && contentRect) {
        focusChild = focused;
        focusTarget = GetItemPosition(*focused);
        glm::vec2& at = contentRect->anchoredPosition;
        // Covers a share of what is left each frame: at 60 frames a second that is 10 / 60, so 60
        // units away becomes 50. The steps keep shrinking, so the last unit is closed in one go.
        at += (focusTarget - at) * Fraction(SNAP_SPEED);
        if (glm::distance(at, focusTarget) < SNAP_THRESHOLD) at = focusTarget;
      }
    }
    if (!scaleItems || !item->itemContainer) continue;
    Transform& container = *item->itemContainer;
    const glm::vec3 target = isFocused ? focusedItemScale : nonfocusedItemScale;
    container.localScale += (target - container.localScale) * Fraction(SCALE_SPEED);
    // The position switches at once; only the scale is blended.
    container.localPosition = isFocused ? focusedItemPosition : nonfocusedItemPosition;
  }
}

void UIScrollView::Clear() {
  // The pools may already be gone, in which case the objects are only detached.
  PoolManager* pools = PoolManager::Exists() ? &PoolManager::Instance() : nullptr;
  for (UIScrollViewItem* item : scrollviewItems) {
    if (item->itemObject) {
      SceneObject& object = item->itemObject->Object();
      // The shown object leaves its cell first, or it would go to the pool along with the cell.
      // The cell's ids name the pool entry, so they must still be those the object was taken with.
      object.SetParent(nullptr, false);
      if (pools) pools->ReturnInventoryObjectGameObjectById(item->itemCategoryId, item->itemId, object);
      item->itemObject = nullptr;
    }
    // A pooled cell must not bring its focus scale into the next list.
    if (item->itemContainer) item->itemContainer->localScale = glm::vec3(1.0f);
    item->Object().SetParent(nullptr, false);
    if (pools) pools->ReturnUIObject(UI_OBJECT::SCROLL_VIEW_ITEM, item->Object());
  }
  scrollviewItems.clear();
  scrollviewItemCount = 0;
  // The cells now belong to the pool, so no pointer to them may stay behind.
  focusChild = previousFocusChild = nullptr;
  initialized = false;
}

}  // namespace vel
