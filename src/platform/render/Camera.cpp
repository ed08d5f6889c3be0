/*
 * Turns a camera's transform and lens into matrices, converts points between world and screen, and
 * keeps the process-wide list of enabled cameras. OnEnable and OnDisable maintain that list, and
 * the static lookups scan it in order.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/SceneObject.h"

namespace vel {

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  const glm::vec3 eye = t.Position();
  return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // Left-handed with depth from -1 to 1, so clip.w equals the distance along the forward axis.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, int screenWidth, int screenHeight) const {
  const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / screenHeight : 1.0f;
  const glm::vec4 clip = ProjectionMatrix(aspect) * ViewMatrix() * glm::vec4(world, 1.0f);
  // A point level with the eye has no projection, and dividing by zero is avoided.
  if (clip.w == 0.0f) return glm::vec3(0.0f);
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  // On a 1920 by 1080 screen, a point 10 units straight ahead gives (960, 540, 10); z is negative
  // behind the camera.
  return {(ndc.x * 0.5f + 0.5f) * screenWidth, (ndc.y * 0.5f + 0.5f) * screenHeight, clip.w};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen, int screenWidth, int screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0) return GetTransform().Position();
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float ndcX = screen.x / static_cast<float>(screenWidth) * 2.0f - 1.0f;
  const float ndcY = screen.y / static_cast<float>(screenHeight) * 2.0f - 1.0f;
  // Half the visible height at that depth: with 60 degrees and z 10, tan(30°) * 10 is about 5.77.
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
  const glm::vec4 view(ndcX * halfHeight * aspect, ndcY * halfHeight, screen.z, 1.0f);
  return glm::vec3(glm::inverse(ViewMatrix()) * view);
}

Camera* Camera::Main() {
  for (Camera* camera : liveCameras) {
    if (!camera->drawsOverUi && !camera->rendersOffscreen) return camera;
  }
  return nullptr;
}

Camera* Camera::OverUi() {
  for (Camera* camera : liveCameras) {
    if (camera->drawsOverUi && !camera->rendersOffscreen) return camera;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::OffscreenWithListeners() {
  // Shared between calls, so the next call overwrites the list a caller still holds.
  static std::vector<Camera*> listened;
  listened.clear();
  for (Camera* camera : liveCameras) {
    if (camera->rendersOffscreen && camera->OnRendered.Count() > 0) listened.push_back(camera);
  }
  return listened;
}

// Leaves no dangling pointer in the list; erasing an absent camera does nothing.
Camera::~Camera() { std::erase(liveCameras, this); }

// A camera enabled again goes to the back.
void Camera::OnEnable() { liveCameras.push_back(this); }
void Camera::OnDisable() { std::erase(liveCameras, this); }

}  // namespace vel
