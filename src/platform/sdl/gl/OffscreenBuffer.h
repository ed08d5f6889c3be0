#pragma once
#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/ScreenCapture.h"

namespace vel {

// A colour texture with a depth buffer, drawn into instead of the window.
// Needs a current GL context for its whole life.
class OffscreenBuffer {
 public:
  OffscreenBuffer() = default;
  ~OffscreenBuffer();
  OffscreenBuffer(const OffscreenBuffer&) = delete;
  OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

  void Init();
  // Binds it for drawing at this size, resized when it differs, with a
  // viewport that covers it.
  void Begin(int newWidth, int newHeight);
  // What was drawn into it since Begin, rows from the top; it must still be bound.
  ScreenPicture Read() const;
  GLuint ColourTexture() const { return colour; }
  // Zero before the first Begin.
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  void Resize(int newWidth, int newHeight);

  GLuint framebuffer = 0, colour = 0, depth = 0;
  int width = 0, height = 0;
};

}  // namespace vel
