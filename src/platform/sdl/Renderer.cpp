#include "platform/sdl/Renderer.h"

#include <GL/gl.h>

#include "platform/render/Camera.h"

namespace vel {

struct Renderer::Impl {};

Renderer::Renderer() : impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

bool Renderer::Init(std::string&) { return true; }

void Renderer::Draw(int width, int height) {
  glViewport(0, 0, width, height);
  Color clear{0.1f, 0.1f, 0.1f, 1};
  if (Camera* camera = Camera::Main()) clear = camera->clearColor;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace vel
