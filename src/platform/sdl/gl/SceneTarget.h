#pragma once

#include "platform/sdl/gl/GlProgram.h"
#include "platform/sdl/gl/OffscreenBuffer.h"

namespace vel {

// How the smaller picture is stretched back: SMOOTH blends neighbouring
// pixels; SHARP repeats each one, which a software driver does for far less.
enum class Stretch { SMOOTH, SHARP };

// An offscreen colour and depth buffer the world is drawn into at a share of
// the window's resolution, then stretched back over the window. A quad rather
// than a blit, since the window may be multisampled.
// Needs a current GL context for its whole life.
class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  Status Init();
  // Draws go to the offscreen buffer, sized scale x the viewport in force,
  // with a viewport that covers it.
  void Begin(float scale, Stretch stretch);
  // Draws the buffer over the viewport that was in force at Begin; the
  // window's framebuffer, viewport and scissor are back as they were.
  void End();
  // The offscreen buffer's size in pixels; zero before the first Begin.
  int Width() const { return buffer.Width(); }
  int Height() const { return buffer.Height(); }

 private:
  GlProgram program;
  OffscreenBuffer buffer;
  GLuint vertexArray = 0;
  GLint windowViewport[4] = {0, 0, 0, 0};
  bool windowScissor = false;
};

}  // namespace vel
