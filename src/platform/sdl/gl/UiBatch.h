#pragma once
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/TextLayout.h"

namespace vel {

class FontAtlas;
class SceneObject;

// What the UI shader draws for a vertex.
enum class UiShape : int { GLYPH = 0, RECT = 1, SPRITE = 2 };

struct UiVertex {
  glm::vec2 position;  // screen pixels, origin bottom-left
  glm::vec2 texCoord;  // glyph page pixels, or 0..1 across the sprite
  glm::vec2 local;     // canvas units from the rectangle's centre, before rotation and scale
  Color32 color;
  glm::vec4 shape;  // half width, half height, corner radius (canvas units), UiShape; a glyph: its rim, x
  glm::vec4 fill;   // Image::Fill, amount, origin, clockwise
};

// A run of quads drawn with one texture: the glyph page, or a sprite by name.
struct UiDrawCommand {
  const std::string* sprite = nullptr;  // null: the glyph page
  std::uint32_t firstQuad = 0, quadCount = 0;
};

// Turns live canvases into quads for one frame: canvases by sorting order,
// each tree parents first, children in order; images before text on the same
// object. Rotation and scale of a rectangle turn and size it and its children
// around its pivot. Keeps its buffers between frames.
class UiBatch {
 public:
  // atlas may be null or unavailable: text is then left out.
  void Build(std::span<Canvas* const> canvases, FontAtlas* atlas);
  const std::vector<UiVertex>& Vertices() const { return vertices; }
  const std::vector<UiDrawCommand>& Commands() const { return commands; }
  std::size_t QuadCount() const { return vertices.size() / 4; }

 private:
  void Visit(const SceneObject& object, const CanvasRect& parentRect, const glm::mat3& parentToScreen,
             bool isCanvasRoot);
  void AddImage(const Image& image, const CanvasRect& rect, const glm::mat3& toScreen);
  void AddText(const Text& text, const CanvasRect& rect, const glm::mat3& toScreen);
  void AddInlineSprite(const StyledChar& c, glm::vec2 pen, float fontSize, const glm::mat3& toScreen);
  void AddQuad(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
               glm::vec2 centre, Color32 color, const glm::vec4& shape, const glm::vec4& fill,
               const std::string* sprite);

  FontAtlas* atlas = nullptr;
  std::vector<Canvas*> sorted;
  std::vector<StyledChar> chars;
  TextLayout layout;
  TextFitter fitter;
  std::vector<UiVertex> vertices;
  std::vector<UiDrawCommand> commands;
  // Names of the sprites met in text, kept so draw commands can point at them.
  std::set<std::string> inlineSpriteNames;
  std::string spriteName;
  static constexpr float INLINE_SPRITE_SIDE = 0.9f;
};

}  // namespace vel
