#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/gl/FontAtlas.h"
#include "platform/sdl/gl/GlProgram.h"
#include "platform/sdl/gl/UiBatch.h"

namespace vel {

class Camera;

// Draws the live canvases over the frame from one dynamic vertex buffer:
// rounded rectangles and fills shaped in the fragment shader, text from the
// glyph page. Needs a current GL context for its whole life.
class UiPass {
 public:
  UiPass() = default;
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  Status Init(const FontFiles& fonts);
  // The canvases bound to this camera; null: those drawn over the window.
  void Draw(int width, int height, const Camera* camera);

 private:
  void UploadVertices();
  void UploadGlyphPage();
  // The texture of a sprite by name, uploaded when new or changed; the plain
  // white texture when no such sprite exists.
  GLuint SpriteTexture(const std::string& name);

  GlProgram program;
  GLint uScreen = -1;
  GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, glyphTexture = 0, whiteTexture = 0;
  struct SpriteTextureEntry {
    GLuint texture = 0;
    std::uint64_t version = 0;
  };
  std::unordered_map<std::string, SpriteTextureEntry> spriteTextures;
  std::size_t vertexCapacity = 0, quadCapacity = 0;
  std::uint64_t glyphVersion = 0;
  int glyphWidth = 0, glyphHeight = 0;
  std::unique_ptr<FontAtlas> atlas;
  UiBatch batch;
  std::vector<Canvas*> drawn;
  std::vector<std::uint32_t> quadIndices;
};

}  // namespace vel
