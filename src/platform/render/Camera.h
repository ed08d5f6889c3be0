#pragma once
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ScreenCapture.h"

namespace vel {

// A perspective camera looking along its transform's forward axis (+z).
class Camera : public Component {
 public:
  ~Camera() override;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 500.0f;
  Color clearColor{0.53f, 0.81f, 0.92f, 1.0f};
  // Draws its objects over the canvases, on a cleared depth and no clear colour.
  bool drawsOverUi = false;
  // The object layers it draws, one bit each.
  std::uint32_t layerMask = ~0u;
  // Draws into a picture of the screen's size instead of the window: its world
  // and the canvases bound to it, never seen by the player. The device raises
  // OnRendered with the picture once the frame is drawn, and draws nothing for
  // such a camera while no one listens.
  bool rendersOffscreen = false;
  Event<const ScreenPicture&> OnRendered;

  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1u) != 0; }

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // Pixels with the origin at the bottom-left of the screen; z is the depth
  // in front of the camera.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, int screenWidth, int screenHeight) const;
  // The way back: the world point seen at a screen pixel, screen.z in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen, int screenWidth, int screenHeight) const;

  // The first live camera, in the order they were enabled, that draws the
  // world onto the window: the one the renderer draws through. The live
  // cameras are kept as they come and go, so asking walks no objects.
  static Camera* Main();
  // The first live camera, in the same order, that draws over the canvases, or null.
  static Camera* OverUi();
  // The live offscreen cameras someone listens to, in the order they were
  // enabled. A copy, so a listener may switch its camera off; the next call
  // reuses it.
  static const std::vector<Camera*>& OffscreenWithListeners();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline std::vector<Camera*> liveCameras;
};

}  // namespace vel
