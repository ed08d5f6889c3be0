#pragma once
#include <cstdint>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace vel {

// A perspective camera looking along its transform's forward axis (+z).
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 500.0f;
  Color clearColor{0.53f, 0.81f, 0.92f, 1.0f};
  // Draws its objects over the canvases, on a cleared depth and no clear colour.
  bool drawsOverUi = false;
  // The object layers it draws, one bit each.
  std::uint32_t layerMask = ~0u;

  bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1u) != 0; }

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // Pixels with the origin at the bottom-left of the screen; z is the depth
  // in front of the camera.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world, int screenWidth, int screenHeight) const;
  // The way back: the world point seen at a screen pixel, screen.z in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen, int screenWidth, int screenHeight) const;

  // The first live camera that draws the world, the one the renderer draws through.
  static Camera* Main();
  // The first live camera that draws over the canvases, or null.
  static Camera* OverUi();
};

}  // namespace vel
