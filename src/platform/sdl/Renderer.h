#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Result.h"

#include "platform/sdl/WindowPlacement.h"

namespace vel {

struct PixelSize {
  int width = 0, height = 0;
};

// Draws the world through the main camera, lit, and the UI canvases on top,
// with OpenGL 3.3 core; then each offscreen camera someone listens to, at the
// game's area size, which gets its picture once all is drawn. Needs a current
// GL context.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Compiles shaders and loads fonts, or says why it cannot.
  Status Init();
  // Fills a window of the given drawable size and draws the game into the
  // area, as if the area were the whole screen.
  void Draw(int width, int height, const WindowRect& area);
  // The size the last frame's world was drawn at: the game's area, or its
  // share of it at a lower resolution scale.
  PixelSize WorldSize() const;
  // The drawn frame as RGBA rows from the bottom, multisampling resolved.
  void ReadPixels(int width, int height, std::vector<unsigned char>& rgba);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace vel
