/*
 * Works out rectangles in canvas units from anchors, pivots and the screen size, and keeps the
 * list of live canvases and the sprite table. A rectangle asks its nearest ancestor with a
 * RectTransform or Canvas for the space it is laid out in, so a query climbs towards the canvas,
 * whose size depends on the scale factor that CanvasScaler writes. Layout results are not stored,
 * so a changed field shows at the next query.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/SceneObject.h"

namespace vel {

CanvasRect Canvas::Rect() const {
  const float s = scaleFactor > 0 ? scaleFactor : 1.0f;
  return {0, 0, Screen::width / s, Screen::height / s};
}

// Keeps a dangling pointer out of the list if the canvas is still in it; erasing one that
// OnDisable already took out does nothing.
Canvas::~Canvas() { std::erase(liveCanvases, this); }

void Canvas::OnEnable() { liveCanvases.push_back(this); }
void Canvas::OnDisable() { std::erase(liveCanvases, this); }

float CanvasScaler::ScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // Blending logarithms gives a geometric mean: a 2160x1920 screen against 1080x1920 has logs 1
  // and 0, so a match of 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Apply() {
  if (Canvas* canvas = Object().GetComponent<Canvas>()) {
    canvas->scaleFactor = ScaleFor({static_cast<float>(Screen::width), static_cast<float>(Screen::height)},
                                   referenceResolution, matchWidthOrHeight);
  }
}

void CanvasScaler::OnEnable() { Apply(); }
void CanvasScaler::Update() { Apply(); }

bool Sprites::Register(const std::string& name, SpritePixels pixels) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() !=
          static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4)
    return false;
  // The counter is shared by all names and survives Remove and Clear, so a name registered again
  // gets a version it has not had before.
  entries[name] = {std::move(pixels), ++lastVersion};
  return true;
}

const Sprites::Entry* Sprites::Find(const std::string& name) {
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : &found->second;
}

Canvas* RectTransform::GetCanvas() const {
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    if (Canvas* c = t->Object().GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

CanvasRect RectTransform::ParentRect() const {
  for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    if (auto* rect = t->Object().GetComponent<RectTransform>()) return rect->Rect();
    if (auto* canvas = t->Object().GetComponent<Canvas>()) return canvas->Rect();
  }
  if (auto* canvas = Object().GetComponent<Canvas>()) return canvas->Rect();
  return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

CanvasRect RectTransform::Rect() const { return RectIn(ParentRect()); }

CanvasRect RectTransform::RectIn(const CanvasRect& p) const {
  const CanvasRect unscaled = UnscaledRectIn(p);
  const glm::vec3 scale = GetTransform().localScale;
  const glm::vec2 size = glm::vec2(unscaled.width, unscaled.height) * glm::vec2(scale.x, scale.y);
  const glm::vec2 pivotPoint =
      glm::vec2(unscaled.x, unscaled.y) + glm::vec2(unscaled.width, unscaled.height) * pivot;
  // The pivot point stays put: a width of 100 at x 0 with pivot 0.5 and scale 2 becomes 200 wide
  // from x -50.
  const glm::vec2 min = pivotPoint - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

CanvasRect RectTransform::UnscaledRectIn(const CanvasRect& p) const {
  const glm::vec2 parentPos(p.x, p.y), parentSize(p.width, p.height);
  const glm::vec2 aMin = parentPos + anchorMin * parentSize;
  const glm::vec2 aMax = parentPos + anchorMax * parentSize;
  // The size delta is added to the span between the anchors: in a parent 1000 wide, anchors 0 and
  // 1 with a delta of -100 give 900, and pivot 0.5 puts the left edge at 50.
  const glm::vec2 size = aMax - aMin + sizeDelta;
  const glm::vec2 pivotPoint = aMin + (aMax - aMin) * pivot + anchoredPosition;
  const glm::vec2 min = pivotPoint - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

}  // namespace vel
