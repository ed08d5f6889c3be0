#pragma once
#include <functional>
#include <string>

#include "config/CurrencyType.h"

namespace vel {

class SceneObject;
class Transform;

// One currency the game shows: its icons and the inline tags that put the
// icon after a number in a text label. Copied by value.
struct Currency {
  using TYPE = CURRENCY_TYPE;
  // Builds one UI object of this currency under the given parent.
  using UITemplate = std::function<SceneObject&(Transform* parent)>;

  TYPE type = TYPE::NONE;
  std::string smallSprite;
  UITemplate smallUIPrefab;
  std::string smallTextSpriteTag;
  std::string bigSprite;
  UITemplate bigUIPrefab;
  std::string bigTextSpriteTag;
};

}  // namespace vel
