#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "marketing/CrosspromoAd.h"
#include "platform/Component.h"

namespace vel {

// The cross-promotion panel over the main menu, without its drawing: which
// image it holds, whether it is on screen, and what its show, close and
// click do. The UI draws it from these and calls CloseClicked for the back
// button while it is shown.
class CrosspromoPanel : public Component {
 public:
  // The name the panel's image is registered under in Sprites.
  static constexpr const char* IMAGE_SPRITE = "crosspromo-ad";

  // The image last placed in the panel; null before any.
  std::shared_ptr<const SpritePixels> image;
  bool IsShown() const { return shown; }

  // The size of the panel's image on a canvas of canvasSize: 85% of the
  // canvas width when the screen is landscape or the canvas matches its width,
  // else 85% of its height, keeping the image's aspect.
  static glm::ivec2 ImageSize(float aspect, glm::vec2 canvasSize, bool landscape, bool matchHorizontal);

  void CloseClicked();
  void AdClicked();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCrosspromoAdAvailable(const CrosspromoAd& advert);
  void OnCrosspromoAdShow(const CrosspromoAd& advert);
  bool shown = false;
};

}  // namespace vel
