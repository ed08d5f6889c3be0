#pragma once

namespace vel {

class CanvasConfig;
class Image;
class RectTransform;
class SceneObject;

// The cross-promotion panel over the main menu: the other app's picture,
// sized to the canvas, and its close button. It leaves the game state alone.
class CrosspromoWindow {
 public:
  SceneObject* root = nullptr;
  RectTransform* imageRect = nullptr;
  Image* image = nullptr;

  // Shown only once the advert's picture is there to fill it.
  void Show(const CanvasConfig* canvas) const;
  void Hide() const;
  bool Showing() const;
};

}  // namespace vel
