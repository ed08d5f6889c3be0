#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace vel {

class RectTransform;
class ScrollRect;
class UIScrollViewItem;

enum class SCROLL_VIEW : int { NONE = 0, CATEGORY = 1, ITEMS = 2 };
enum class SCROLL_VIEW_EVENT : int { NONE = 0, CATEGORY_CHANGED = 1, ITEM_CHANGED = 2 };

// A list of cells sized from its viewport that scrolls along the axis the
// screen's orientation picks, snaps to the cell nearest the middle once the
// finger has let go and the glide has slowed, grows the focused cell and
// reports each change of focus once. Linked lists of categories and of items
// follow each other.
class UIScrollView : public Component {
 public:
  static constexpr float SNAP_SPEED = 10.0f;
  static constexpr float SNAP_THRESHOLD = 1.0f;
  static constexpr float SCALE_SPEED = 7.0f;

  // Scene settings.
  RectTransform* canvasRect = nullptr;
  RectTransform* scrollViewRect = nullptr;
  ScrollRect* scrollRect = nullptr;
  RectTransform* contentRect = nullptr;
  bool initAutomatically = false;
  SCROLL_VIEW type = SCROLL_VIEW::NONE;
  std::vector<UIScrollView*> linkedScrollViews;
  ORIENTATION landscapeScrollDirection = ORIENTATION::NONE;
  ORIENTATION portraitScrollDirection = ORIENTATION::NONE;
  bool fullWidth = false;
  bool fullHeight = false;
  bool cellsFillContentArea = true;
  int itemsOnScreen = 5;
  int rows = 1;
  int columns = 1;
  bool centerItems = true;
  bool snap = true;
  float snapMaxDistance = 500.0f;  // canvas units per second
  bool scaleItems = false;
  glm::vec3 nonfocusedItemScale{1.0f};
  glm::vec3 focusedItemScale{2.0f};
  bool playScrollSound = false;
  // The arrow keys step the focus to the neighbouring items.
  bool arrowKeys = false;
  std::vector<UIScrollViewItem*> scrollviewItems;

  // Run-time state.
  glm::vec3 nonfocusedItemPosition{0.0f};
  glm::vec3 focusedItemPosition{0.0f, 0.0f, -5.0f};
  int scrollviewItemCount = 0;
  bool initialized = false;
  bool dragging = false;
  glm::vec2 focusTarget{0.0f};
  UIScrollViewItem* focusChild = nullptr;
  UIScrollViewItem* previousFocusChild = nullptr;

  static inline Event<UIScrollView&, UIScrollViewItem&> OnScrollViewFocused;

  void Init(bool forceInit, ORIENTATION orientation);
  // Hands every item and its object back to their pools and empties the list.
  void Clear();
  UIScrollViewItem* GetFocusedItem() const;
  glm::vec2 GetItemPosition(const UIScrollViewItem& item) const;
  void FocusOnItemInstantly(UIScrollViewItem& item, bool sendEvent, bool sendEventToLinked);
  void SendFocusChangedEvent(UIScrollViewItem& item, bool sendEvent, bool sendEventToLinked);
  void ReceiveEventFromLinkedScrollView(SCROLL_VIEW_EVENT event, UIScrollView& sender,
                                        UIScrollViewItem& senderItem);
  // Focuses the neighbour before (-1) or after (+1) the focused item, if there is one.
  void StepFocus(int direction);
  // Focuses the item drawn under a screen point, as a tap on a neighbour
  // asks; a tap on the focused item or between items changes nothing.
  void FocusOnItemAt(glm::vec2 screenPoint);
  void OnBeginDrag() { dragging = true; }
  void OnEndDrag() { dragging = false; }

  glm::vec2 CellSize() const { return cellSize; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Routine WaitAndInit();
  void CollectGridChildren();
  void LayOut(glm::vec2 viewport);
  float AxisSpeed() const;
  glm::vec2 previousCanvasRectSize{0.0f};
  glm::vec2 originalContentRectSize{0.0f};
  ORIENTATION direction = ORIENTATION::NONE;
  glm::vec2 cellSize{0.0f};
};

}  // namespace vel
