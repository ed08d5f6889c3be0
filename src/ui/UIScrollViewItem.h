#pragma once
#include "config/Enums.h"
#include "platform/Component.h"

namespace vel {

class RectTransform;
class Text;
class Transform;

// One cell of a UIScrollView: the object it shows sits in its container,
// which is what grows when the cell has the focus.
class UIScrollViewItem : public Component {
 public:
  RectTransform* itemRect = nullptr;
  Transform* itemContainer = nullptr;
  Transform* itemObject = nullptr;
  Text* itemButtonLabel = nullptr;
  int index = 0;
  bool isCategory = false;
  int categoryId = 0;
  bool isItem = false;
  int itemId = 0;
  int itemCategoryId = 0;
  INVENTORY_OBJECT itemInventoryType = INVENTORY_OBJECT::NONE;
};

}  // namespace vel
