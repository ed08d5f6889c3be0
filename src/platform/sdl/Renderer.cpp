#include "platform/sdl/Renderer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/LevelDrawing.h"
#include "platform/render/QualitySettings.h"
#include "platform/sdl/gl/DriverKind.h"
#include "platform/sdl/gl/OffscreenBuffer.h"
#include "platform/sdl/gl/SceneTarget.h"
#include "platform/sdl/gl/UiPass.h"
#include "platform/sdl/gl/WorldPass.h"

namespace vel {

namespace {

// Seen when no camera is live, such as on the loading screen.
constexpr Color NO_CAMERA_CLEAR{0.1f, 0.1f, 0.1f, 1.0f};
// The window beside the game's area: dark, so the portrait game stands out.
constexpr Color SIDE_FILL{0.05f, 0.06f, 0.08f, 1.0f};
// The share of the resolution a software driver draws a lowered world at:
// each of its pixels covers two by two of the window's.
constexpr float SOFTWARE_WORLD_SCALE = 0.5f;

}  // namespace

struct Renderer::Impl {
  WorldPass world;
  UiPass ui;
  SceneTarget scene;
  OffscreenBuffer offscreen;
  PixelSize worldSize;
  bool softwareDriver = false;

  // A software driver pays for the stretch back up in full: drawing three
  // quarters of the pixels saves less than that, a quarter repeated sharp
  // saves more. A hardware driver stretches smoothly for next to nothing.
  float WorldScale() const {
    const float scale = QualitySettings::ResolutionScale();
    return softwareDriver && scale < 1.0f ? std::min(scale, SOFTWARE_WORLD_SCALE) : scale;
  }

  // Each camera in turn through the one buffer; the pictures are handed out
  // after the last, so a listener switching things off changes no drawing.
  void DrawOffscreenCameras(const WindowRect& area, const LevelDrawing& drawing) {
    const std::vector<Camera*>& cameras = Camera::OffscreenWithListeners();
    if (cameras.empty()) return;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_SCISSOR_TEST);
    std::vector<ScreenPicture> pictures;
    pictures.reserve(cameras.size());
    for (const Camera* camera : cameras) {
      offscreen.Begin(area.width, area.height);
      const Color clear = camera->clearColor;
      glDepthMask(GL_TRUE);
      glClearColor(clear.r, clear.g, clear.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      world.Draw(*camera, area.width, area.height, drawing.lighting, drawing.haze);
      ui.Draw(area.width, area.height, camera);
      pictures.push_back(offscreen.Read());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < cameras.size(); ++i) cameras[i]->OnRendered.Raise(pictures[i]);
  }
};

namespace {

// Reading a multisampled frame straight may give one sample per pixel; a
// blit into a plain buffer averages them first.
void ReadResolved(int width, int height, unsigned char* rgba) {
  GLuint framebuffer = 0, colour = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glDeleteRenderbuffers(1, &colour);
  glDeleteFramebuffers(1, &framebuffer);
}

}  // namespace

Renderer::Renderer() : impl(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

Status Renderer::Init() {
  if (Status world = impl->world.Init(); !world.Ok()) return world;
  if (Status scene = impl->scene.Init(); !scene.Ok()) return scene;
  const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  impl->softwareDriver = driver && IsSoftwareRenderer(driver);
  impl->offscreen.Init();
  return impl->ui.Init(FontFiles::System());
}

void Renderer::Draw(int width, int height, const WindowRect& area) {
  if (width <= 0 || height <= 0 || area.width <= 0 || area.height <= 0) return;  // minimised: nothing to see
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const bool hasSides = area.width < width || area.height < height;
  if (hasSides) {
    glViewport(0, 0, width, height);
    glClearColor(SIDE_FILL.r, SIDE_FILL.g, SIDE_FILL.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Clearing the game's colour and depth stays inside its area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
  }
  glViewport(area.x, area.y, area.width, area.height);
  // Below full resolution the world goes through the offscreen target; the UI
  // is drawn after it, sharp at the window's own resolution.
  const float worldScale = impl->WorldScale();
  const bool scaled = worldScale < 1.0f;
  if (scaled) impl->scene.Begin(worldScale, impl->softwareDriver ? Stretch::SHARP : Stretch::SMOOTH);
  impl->worldSize =
      scaled ? PixelSize{impl->scene.Width(), impl->scene.Height()} : PixelSize{area.width, area.height};
  Camera* camera = Camera::Main();
  const Color clear = camera ? camera->clearColor : NO_CAMERA_CLEAR;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const LevelDrawing drawing = DrawingAtLevel(QualitySettings::GetQualityLevel());
  if (drawing.multisample) {
    glEnable(GL_MULTISAMPLE);
  } else {
    glDisable(GL_MULTISAMPLE);
  }
  if (camera)
    impl->world.Draw(*camera, impl->worldSize.width, impl->worldSize.height, drawing.lighting, drawing.haze);
  if (scaled) impl->scene.End();
  impl->ui.Draw(area.width, area.height, nullptr);
  if (Camera* overUi = Camera::OverUi()) {
    glClear(GL_DEPTH_BUFFER_BIT);
    impl->world.Draw(*overUi, area.width, area.height, drawing.lighting, false);
  }
  if (hasSides) glDisable(GL_SCISSOR_TEST);
  impl->DrawOffscreenCameras(area, drawing);
}

PixelSize Renderer::WorldSize() const { return impl->worldSize; }

void Renderer::ReadPixels(int width, int height, std::vector<unsigned char>& rgba) {
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  GLint sampleBuffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  if (sampleBuffers > 0) {
    ReadResolved(width, height, rgba.data());
  } else {
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  }
}

}  // namespace vel
