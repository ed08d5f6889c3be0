#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace vel {

class Camera;
class TextSizeGroup;

struct CanvasRect {
  float x = 0, y = 0, width = 0, height = 0;  // canvas units, origin bottom-left
};

// Root of a UI tree drawn over the 3D view. Its size in canvas units is the
// screen size divided by the scale factor.
class Canvas : public Component {
 public:
  ~Canvas() override;
  int sortingOrder = 0;
  float scaleFactor = 1.0f;
  // Null: drawn over the window. Otherwise drawn only by that camera, over
  // its world, into what it renders, while it draws the canvas's layer.
  const Camera* camera = nullptr;
  CanvasRect Rect() const;

  // Enabled canvases on objects active in a loaded scene, in the order they
  // were enabled; the renderer draws them by sorting order.
  static const std::vector<Canvas*>& Live() { return liveCanvases; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<Canvas*> liveCanvases;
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
  // The same, laid out in a given parent rectangle.
  CanvasRect RectIn(const CanvasRect& parent) const;
  // Laid out in a parent rectangle without the local scale: the rectangle
  // children are laid out in, before the scale shrinks or grows them with it.
  CanvasRect UnscaledRectIn(const CanvasRect& parent) const;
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

// Pixels of a sprite: 8-bit RGBA, rows from the top.
struct SpritePixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// The pictures images show, by name. Registering a name again replaces its
// pixels; the version tells the renderer to upload them again.
class Sprites {
 public:
  struct Entry {
    SpritePixels pixels;
    std::uint64_t version = 0;
  };
  // False, keeping what was there, when the pixels do not match the size.
  static bool Register(const std::string& name, SpritePixels pixels);
  static void Remove(const std::string& name) { entries.erase(name); }
  static const Entry* Find(const std::string& name);
  static void Clear() { entries.clear(); }

 private:
  static inline std::unordered_map<std::string, Entry> entries;
  static inline std::uint64_t lastVersion = 0;
};

// Fills: HORIZONTAL grows from the left (origin 0) or the right (origin 1),
// VERTICAL from the bottom (0) or the top (1); RADIAL sweeps a full turn from
// the bottom (0), right (1), top (2) or left (3), clockwise unless told not to.
class Image : public Graphic {
 public:
  enum class Fill { NONE, HORIZONTAL, RADIAL, VERTICAL };
  std::string sprite;  // name in Sprites; empty or unknown draws a plain rectangle
  Fill fill = Fill::NONE;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float cornerRadius = 0.0f;  // canvas units
};

// A UTF-8 label. With rich text on, <color=#RRGGBB> or <color=#RRGGBBAA>
// ... </color> and <b> ... </b> style parts of it. Characters U+F000 to
// U+F2FF are icon glyphs.
class Text : public Graphic {
 public:
  enum class Align { LEFT, CENTER, RIGHT };
  enum class VerticalAlign { TOP, MIDDLE, BOTTOM };
  std::string text;
  float fontSize = 40.0f;  // canvas units
  Align align = Align::CENTER;
  VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
  bool bold = false;
  bool wrap = true;  // break lines at spaces to stay inside the rectangle
  // Drawn smaller when the widest line is wider than the rectangle, so a
  // long translation still fits its button.
  bool shrinkToFit = false;
  bool richText = true;
  // A copy of the text drawn behind it, moved by the offset (canvas units);
  // none while the colour is fully transparent.
  Color shadowColor{0, 0, 0, 0};
  glm::vec2 shadowOffset{3.0f, -4.0f};
  // A rim round every letter, so text over the street reads on any ground;
  // none while the colour is fully transparent.
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 3.0f;  // canvas units
  // Kept clear at the left and at the right of the rectangle, canvas units.
  float padding = 0;
  // Shrinking stops here (0: the readable minimum); a text that does not fit
  // at it overflows its rectangle. A text whose own size is smaller keeps it.
  float minFontSize = 0;
  // Labels drawn at one size, the smallest that fits them all.
  TextSizeGroup* sizeGroup = nullptr;

  // What the last fit found, and for which text, rectangle and sizes.
  struct Fit {
    std::uint64_t key = 0;
    float fontSize = 0;
    bool overflows = false;
    bool wraps = false;
  };
  mutable Fit fit;
};

// Sibling labels, the captions of one row or column of buttons, drawn at one
// size: a longer translation of one does not leave it smaller than the rest.
class TextSizeGroup : public Component {
 public:
  std::vector<const Text*> members;
};

// Dispatches taps to the buttons of one canvas; switching it off makes the
// canvas ignore input.
class UIEventSystem : public Component {};

}  // namespace vel
