#include "platform/sdl/Renderer.h"

#include <GL/gl.h>

#include "platform/render/Camera.h"
#include "platform/sdl/gl/UiPass.h"
#include "platform/sdl/gl/WorldPass.h"

namespace vel {

namespace {

// Seen when no camera is live, such as on the loading screen.
constexpr Color NO_CAMERA_CLEAR{0.1f, 0.1f, 0.1f, 1.0f};

}  // namespace

struct Renderer::Impl {
  WorldPass world;
  UiPass ui;
};

Renderer::Renderer() : impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

bool Renderer::Init(std::string& error) {
  if (!impl->world.Init(error)) return false;
  return impl->ui.Init(FontFiles::System(), error);
}

void Renderer::Draw(int width, int height) {
  glViewport(0, 0, width, height);
  Camera* camera = Camera::Main();
  const Color clear = camera ? camera->clearColor : NO_CAMERA_CLEAR;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera) impl->world.Draw(*camera, width, height);
  impl->ui.Draw(width, height);
}

}  // namespace vel
