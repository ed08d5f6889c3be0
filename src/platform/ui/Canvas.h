#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace vel {

struct CanvasRect {
  float x = 0, y = 0, width = 0, height = 0;  // canvas units, origin bottom-left
};

// Root of a UI tree drawn over the 3D view. Its size in canvas units is the
// screen size divided by the scale factor.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  float scaleFactor = 1.0f;
  CanvasRect Rect() const;
};

// Sets the canvas scale from a reference resolution, blending between
// matching the width (0) and the height (1) in log space.
class CanvasScaler : public Component {
 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.5f;
  static float ScaleFor(glm::vec2 screen, glm::vec2 reference, float match);
  // Recomputes the canvas's scale factor for the current screen.
  void Apply();

 protected:
  void OnEnable() override;
  void Update() override;
};

// A rectangle placed relative to its parent's rectangle by anchors, pivot,
// anchored position and size delta. The transform's local scale scales it
// around its pivot.
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Rectangle in canvas units before scaling.
  CanvasRect Rect() const;
  // The parent rectangle this one is laid out in.
  CanvasRect ParentRect() const;
  Canvas* GetCanvas() const;
};

// Something drawn on a canvas with a colour.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
};

class Image : public Graphic {
 public:
  enum class Fill { NONE, HORIZONTAL, RADIAL };
  std::string sprite;  // name of a sprite; empty draws a plain rectangle
  Fill fill = Fill::NONE;
  float fillAmount = 1.0f;
  float cornerRadius = 0.0f;  // canvas units
};

class Text : public Graphic {
 public:
  enum class Align { LEFT, CENTER, RIGHT };
  std::string text;
  float fontSize = 40.0f;  // canvas units
  Align align = Align::CENTER;
  bool bold = false;
};

// Dispatches taps to the buttons of one canvas; switching it off makes the
// canvas ignore input.
class UIEventSystem : public Component {};

}  // namespace vel
