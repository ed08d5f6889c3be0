#include "platform/sdl/gl/UiBatch.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/sdl/gl/FontAtlas.h"
#include "platform/ui/RectMath.h"

namespace vel {

namespace {

// A letter's rim is its own distance field cut further out: one more quad a
// letter rather than copies of it round about, whose pixels a software driver
// pays for one by one. The field reaches FIELD_PADDING pixels past the letter,
// so a rim wider than that at a small size stops short of it.
float RimInField(float rimWidth, float fontSize) {
  const float bakePixels = std::min(rimWidth / fontSize * static_cast<float>(FontAtlas::BAKE_EM),
                                    static_cast<float>(FontAtlas::FIELD_PADDING) - 1.0f);
  const float fieldPerPixel =
      static_cast<float>(FontAtlas::FIELD_EDGE) / static_cast<float>(FontAtlas::FIELD_PADDING) / 255.0f;
  return std::max(bakePixels, 0.0f) * fieldPerPixel;
}

Color32 ToColor32(const Color& c) {
  const auto channel = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

void UiBatch::AddQuad(const glm::mat3& toScreen, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                      glm::vec2 uvMax, glm::vec2 centre, Color32 color, const glm::vec4& shape,
                      const glm::vec4& fill, const std::string* sprite) {
  // Names are compared by content as well as by address, so two images with equal names in a row
  // share one command. Two null names, both meaning the glyph page, match by address.
  const std::string* last = commands.empty() ? nullptr : commands.back().sprite;
  const bool sameTexture = !commands.empty() && (last == sprite || (last && sprite && *last == *sprite));
  if (!sameTexture) {
    // The quad's vertices are not stored yet, so QuadCount is still the index this quad is about
    // to get.
    commands.push_back({sprite, static_cast<std::uint32_t>(QuadCount()), 0});
  }
  ++commands.back().quadCount;
  // Goes round the rectangle from min: right, up, left. The index pattern in UiPass, 0 1 2 and 0 2
  // 3, depends on this order.
  const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 screen = toScreen * glm::vec3(corners[i], 1.0f);
    vertices.push_back({glm::vec2(screen), uvs[i], corners[i] - centre, color, shape, fill});
  }
}

void UiBatch::AddImage(const Image& image, const CanvasRect& rect, const glm::mat3& toScreen) {
  if (image.color.a <= 0.0f || rect.width <= 0 || rect.height <= 0) return;
  // An empty fill is dropped here; a plain image ignores its fill amount.
  if (image.fill != Image::Fill::NONE && image.fillAmount <= 0.0f) return;
  const glm::vec2 min(rect.x, rect.y), max(rect.x + rect.width, rect.y + rect.height);
  const glm::vec2 half = (max - min) * 0.5f;
  // A radius beyond half the shorter side would break the shape. In a 40 by 20 rectangle a radius
  // of 15 becomes 10.
  const float radius = std::clamp(image.cornerRadius, 0.0f, std::min(half.x, half.y));
  const bool hasSprite = !image.sprite.empty();
  const glm::vec4 shape(half, radius, static_cast<float>(hasSprite ? UiShape::SPRITE : UiShape::RECT));
  const glm::vec4 fill(static_cast<float>(image.fill), std::clamp(image.fillAmount, 0.0f, 1.0f),
                       static_cast<float>(image.fillOrigin), image.fillClockwise ? 1.0f : 0.0f);
  // Sprite rows run from the top.
  AddQuad(toScreen, min, max, {0, 1}, {1, 0}, min + half, ToColor32(image.color), shape, fill,
          hasSprite ? &image.sprite : nullptr);
}

void UiBatch::AddText(const Text& text, const CanvasRect& rect, const glm::mat3& toScreen) {
  if (!atlas || !atlas->Available() || text.text.empty() || text.color.a <= 0.0f || text.fontSize <= 0)
    return;
  const TextFitResult fit = fitter.Drawn(text, rect, *atlas);
  const float size = fit.fontSize;
  ParseMarkup(text.text, text.color, text.bold, text.richText, chars);
  layout.Build(chars, {size, text.align, text.verticalAlign, fit.wraps}, TextFitter::Inside(text, rect),
               *atlas);
  const glm::vec4 noFill(0);
  // rim: how far out of the letter's edge the field is cut, in field units.
  const auto emit = [&](glm::vec2 offset, const Color* shadow, float rim) {
    const glm::vec4 shape(rim, 0, 0, static_cast<float>(UiShape::GLYPH));
    for (const PlacedGlyph& placed : layout.Glyphs()) {
      const StyledChar& c = chars[placed.index];
      if (c.codepoint == INLINE_SPRITE) {
        if (!shadow) AddInlineSprite(c, glm::vec2(placed.x, placed.baseline), size, toScreen);
        continue;
      }
      const AtlasGlyph* glyph = atlas->Find(c.codepoint, c.bold);
      if (!glyph || glyph->width == 0 || c.color.a <= 0.0f) continue;
      const glm::vec2 pen = glm::vec2(placed.x, placed.baseline) + offset;
      const glm::vec2 min = pen + glm::vec2(glyph->left, glyph->bottom) * size;
      const glm::vec2 max = pen + glm::vec2(glyph->right, glyph->top) * size;
      // In page pixels, which stay right when the page grows while the batch
      // is built. Page rows run from the top: the glyph's top has the smaller v.
      const glm::vec2 uvMin(static_cast<float>(glyph->x), static_cast<float>(glyph->y + glyph->height));
      const glm::vec2 uvMax(static_cast<float>(glyph->x + glyph->width), static_cast<float>(glyph->y));
      Color color = c.color;
      if (shadow) color = {shadow->r, shadow->g, shadow->b, shadow->a * c.color.a};
      AddQuad(toScreen, min, max, uvMin, uvMax, min, ToColor32(color), shape, noFill, nullptr);
    }
  };
  // Every shadow and rim first, so none falls on a letter before it.
  if (text.shadowColor.a > 0.0f) emit(text.shadowOffset, &text.shadowColor, 0.0f);
  if (text.outlineColor.a > 0.0f)
    emit(glm::vec2(0.0f), &text.outlineColor, RimInField(text.outlineWidth, size));
  emit(glm::vec2(0.0f), nullptr, 0.0f);
}

// A picture standing in a line of text: a square a little smaller than the
// font, sitting on the baseline like a capital letter.
void UiBatch::AddInlineSprite(const StyledChar& c, glm::vec2 pen, float fontSize, const glm::mat3& toScreen) {
  // The set is searched by std::string, so the view is copied into a member whose buffer is reused
  // from call to call.
  spriteName.assign(c.sprite);
  const auto found = inlineSpriteNames.find(spriteName);
  // Elements of a std::set keep their address when others are inserted, so pointers in earlier
  // commands stay valid. Build does not clear the set; it holds each distinct name once.
  const std::string* name =
      found != inlineSpriteNames.end() ? &*found : &*inlineSpriteNames.insert(spriteName).first;
  const float side = fontSize * INLINE_SPRITE_SIDE;
  // The square is centred in its advance. At font size 20 the side is 18 and the advance 22,
  // leaving 2 on either side, and the bottom edge lies 1.6 below the baseline.
  const glm::vec2 min = pen + glm::vec2((INLINE_SPRITE_ADVANCE * fontSize - side) * 0.5f, -fontSize * 0.08f);
  const glm::vec2 max = min + glm::vec2(side);
  const glm::vec4 shape(side * 0.5f, side * 0.5f, 0, static_cast<float>(UiShape::SPRITE));
  AddQuad(toScreen, min, max, {0, 1}, {1, 0}, (min + max) * 0.5f, ToColor32(c.color), shape, glm::vec4(0),
          name);
}

void UiBatch::Visit(const SceneObject& object, const CanvasRect& parentRect, const glm::mat3& parentToScreen,
                    bool isCanvasRoot) {
  // Returning here leaves out the whole subtree, while a disabled component further down only
  // loses its own quads.
  if (!object.ActiveSelf()) return;
  const RectTransform* rectTransform = nullptr;
  for (const auto& component : object.Components()) {
    // A canvas inside another draws itself, in its own turn.
    if (!isCanvasRoot && dynamic_cast<const Canvas*>(component.get())) return;
    if (auto* r = dynamic_cast<const RectTransform*>(component.get())) rectTransform = r;
  }
  const Transform& transform = object.transform;
  // A zero scale flattens the object and all its children to nothing, so the subtree is skipped.
  if (transform.localScale.x == 0.0f || transform.localScale.y == 0.0f) return;
  // An object without a RectTransform passes its parent's rectangle on to its children.
  const CanvasRect rect = rectTransform ? rectTransform->UnscaledRectIn(parentRect) : parentRect;
  const glm::mat3 toScreen = RectToScreen(parentToScreen, transform, rectTransform, rect);
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* image = dynamic_cast<const Image*>(component.get())) {
      AddImage(*image, rect, toScreen);
    } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
      AddText(*text, rect, toScreen);
    }
  }
  for (const Transform* child : transform.Children()) Visit(child->Object(), rect, toScreen, false);
}

void UiBatch::Build(std::span<Canvas* const> canvases, FontAtlas* fontAtlas) {
  atlas = fontAtlas;
  vertices.clear();
  commands.clear();
  sorted.assign(canvases.begin(), canvases.end());
  // Insertion sort: stable, in place, and the list is short.
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    // Only a strictly greater order swaps, so canvases with equal order keep the sequence they
    // came in.
    for (std::size_t j = i; j > 0 && sorted[j - 1]->sortingOrder > sorted[j]->sortingOrder; --j)
      std::swap(sorted[j - 1], sorted[j]);
  }
  for (const Canvas* canvas : sorted) {
    if (!canvas->IsActiveAndEnabled()) continue;
    // Turns canvas units into screen pixels: with a factor of 2 the point (10, 5) lands on (20,
    // 10). Zero or negative factors count as 1.
    const float scale = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    glm::mat3 canvasToScreen(1.0f);
    canvasToScreen[0][0] = canvasToScreen[1][1] = scale;
    Visit(canvas->Object(), canvas->Rect(), canvasToScreen, true);
  }
}

}  // namespace vel
