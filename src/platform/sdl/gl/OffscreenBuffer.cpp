/*
 * Draws into a texture and reads it back as a picture. Init must come first, as it makes the GL
 * objects. The size starts at 0 x 0 and Begin asks for at least 1 x 1, so the first Begin goes
 * through Resize, which gives the objects storage and attaches them to the framebuffer.
 */
#include "platform/sdl/gl/OffscreenBuffer.h"

#include <algorithm>
#include <cstddef>

#include "platform/sdl/gl/SmoothTexture.h"

namespace vel {

OffscreenBuffer::~OffscreenBuffer() {
  if (depth) glDeleteRenderbuffers(1, &depth);
  if (colour) glDeleteTextures(1, &colour);
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
}

void OffscreenBuffer::Init() {
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &depth);
  colour = MakeSmoothTexture();
  glBindTexture(GL_TEXTURE_2D, 0);
}

void OffscreenBuffer::Resize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  glBindTexture(GL_TEXTURE_2D, colour);
  // Null data only allocates; the contents are undefined until something is drawn or cleared.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void OffscreenBuffer::Begin(int newWidth, int newHeight) {
  // A framebuffer with a zero-sized attachment is incomplete.
  newWidth = std::max(1, newWidth);
  newHeight = std::max(1, newHeight);
  if (newWidth != width || newHeight != height) {
    Resize(newWidth, newHeight);  // leaves the buffer bound
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  glViewport(0, 0, width, height);
}

ScreenPicture OffscreenBuffer::Read() const {
  ScreenPicture picture{width, height, {}};
  const std::size_t row = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
  // Rows must be packed tightly: at width 5 a row is 15 bytes, and the default alignment of 4
  // would step 16 per row and run past the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.rgb.resize(bottomUp.size());
  // GL rows run from the bottom.
  for (int y = 0; y < height; ++y) {
    std::copy_n(&bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row,
                &picture.rgb[static_cast<std::size_t>(y) * row]);
  }
  return picture;
}

}  // namespace vel
