/*
 * Opens the window with the panel's picture fitted to the canvas, or leaves everything as it was
 * when a needed part is missing.
 */
#include "ui/screens/CrosspromoWindow.h"

#include "marketing/AdManager.h"
#include "marketing/CrosspromoPanel.h"
#include "services/HardwareManager.h"
#include "ui/CanvasConfig.h"
#include "ui/MenuActions.h"

namespace vel {

void CrosspromoWindow::Show(const CanvasConfig* canvasConfig) const {
  const CrosspromoPanel& panel = AdManager::Instance().Panel();
  // The height check also keeps the division below from dividing by zero.
  if (!panel.image || panel.image->height <= 0 || !imageRect || !canvasConfig) return;
  const float aspect = static_cast<float>(panel.image->width) / static_cast<float>(panel.image->height);
  const CanvasRect canvas = canvasConfig->canvasRectTransform->Rect();
  // Orientation comes from the screen while the size is worked out from the canvas; a square
  // screen counts as portrait.
  const bool landscape = HardwareManager::ScreenHeight < HardwareManager::ScreenWidth;
  const glm::ivec2 size = CrosspromoPanel::ImageSize(aspect, {canvas.width, canvas.height}, landscape,
                                                     canvasConfig->canvasScaleMatchHorizontal);
  imageRect->sizeDelta = size;
  if (image) image->sprite = CrosspromoPanel::IMAGE_SPRITE;
  menu_actions::Show(root, true);
}

void CrosspromoWindow::Hide() const { menu_actions::Show(root, false); }

bool CrosspromoWindow::Showing() const { return menu_actions::Showing(root); }

}  // namespace vel
