/*
 * Gathers the canvases that belong to one camera, has the batch turn them into quads and draw
 * commands, and issues one indexed draw for each command. Draw fills the batch first, then sends
 * the glyph page and vertices to GL, then binds a texture per command. Init has to succeed before
 * Draw, which relies on the program, atlas and vertex array made there. Buffers, glyph page and
 * sprite textures persist between draws and are refreshed only where a size or version has
 * changed, except the vertices, which are sent on each draw that has quads.
 */
#include "platform/sdl/gl/UiPass.h"

#include <cstddef>
#include <iostream>

#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/sdl/gl/SmoothTexture.h"

namespace vel {

namespace {

// Maps positions from 0..uScreen to clip space without flipping y, so y grows upwards: on a screen
// 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5. Shape and fill are flat because they are
// parameters of the whole quad. The locations must match the attribute calls in Init.
const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vTexCoord;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
  vTexCoord = aTexCoord;
  vLocal = aLocal;
  vColor = aColor;
  vShape = aShape;
  vFill = aFill;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// vShape.w picks the path: 0 is a glyph, 2 a textured box, other values a plain box. Glyph
// coordinates are in texels, hence the division by the texture size; sprite coordinates are used
// as they come. A fill of mode 1, amount 0.25 and half width 40 covers 0.25 * 80 = 20 units from
// its origin, so with origin 0 it ends at x = -20. Cover gives 0.5 exactly on an edge, which
// smooths it over about a pixel. unitsPerPixel comes from the area a pixel spans, so it also holds
// for rotated quads.
const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec2 vTexCoord;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uTexture;
out vec4 outColor;

const float TURN = 6.28318530718;
const float GLYPH_EDGE = 128.0 / 255.0;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// Coverage of a point inside by `inside` local units, with `unitsPerPixel` of blur.
float Cover(float inside, float unitsPerPixel) {
  return clamp(inside / unitsPerPixel + 0.5, 0.0, 1.0);
}

float FillCoverage(vec2 p, vec2 halfSize, float unitsPerPixel) {
  int mode = int(vFill.x + 0.5);
  float amount = vFill.y;
  int origin = int(vFill.z + 0.5);
  if (mode == 0 || amount >= 1.0) return 1.0;
  if (mode == 1 || mode == 3) {
    float extent = mode == 1 ? halfSize.x : halfSize.y;
    float along = mode == 1 ? p.x : p.y;
    float fromOrigin = origin == 0 ? along + extent : extent - along;
    return Cover(amount * 2.0 * extent - fromOrigin, unitsPerPixel);
  }
  vec2 start = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0)
             : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);
  float counterClockwise = atan(start.x * p.y - start.y * p.x, dot(start, p));
  float swept = mod(vFill.w > 0.5 ? -counterClockwise : counterClockwise, TURN);
  float radius = length(p);
  return Cover((amount * TURN - swept) * radius, unitsPerPixel) * Cover(swept * radius, unitsPerPixel);
}

void main() {
  int shape = int(vShape.w + 0.5);
  if (shape == 0) {
    // A rim cuts the field vShape.x further out than the letter's edge.
    float field = texture(uTexture, vTexCoord / vec2(textureSize(uTexture, 0))).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-4);
    float coverage = clamp((field - (GLYPH_EDGE - vShape.x)) / perPixel + 0.5, 0.0, 1.0);
    outColor = vec4(vColor.rgb, vColor.a * coverage);
    return;
  }
  vec2 halfSize = vShape.xy;
  float unitsPerPixel = sqrt(abs(dFdx(vLocal.x) * dFdy(vLocal.y) - dFdy(vLocal.x) * dFdx(vLocal.y)));
  unitsPerPixel = max(unitsPerPixel, 1e-4);
  float coverage = Cover(-RoundedBox(vLocal, halfSize, vShape.z), unitsPerPixel);
  coverage *= FillCoverage(vLocal, halfSize, unitsPerPixel);
  vec4 color = vColor;
  if (shape == 2) color *= texture(uTexture, vTexCoord);
  outColor = vec4(color.rgb, color.a * coverage);
}
)";

}  // namespace

UiPass::~UiPass() {
  // The names stay 0 until Init creates them, so a pass whose Init never ran, or stopped at the
  // shader build, makes none of these delete calls.
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
  if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
  if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
  if (glyphTexture) glDeleteTextures(1, &glyphTexture);
  if (whiteTexture) glDeleteTextures(1, &whiteTexture);
  for (auto& [name, entry] : spriteTextures) glDeleteTextures(1, &entry.texture);
}

// Rebinds GL_TEXTURE_2D on the active unit when the sprite exists, so the caller must bind the
// returned name itself. A sprite that has gone loses its cached texture here, on the next request
// for its name.
GLuint UiPass::SpriteTexture(const std::string& name) {
  const Sprites::Entry* sprite = Sprites::Find(name);
  auto known = spriteTextures.find(name);
  if (!sprite) {
    if (known != spriteTextures.end()) {
      glDeleteTextures(1, &known->second.texture);
      spriteTextures.erase(known);
    }
    return whiteTexture;
  }
  // Version 0 marks an entry with nothing uploaded yet, so a sprite with any other version gets
  // its pixels below.
  if (known == spriteTextures.end())
    known = spriteTextures.emplace(name, SpriteTextureEntry{MakeSmoothTexture(), 0}).first;
  SpriteTextureEntry& entry = known->second;
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  if (entry.version != sprite->version) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->pixels.width, sprite->pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, sprite->pixels.rgba.data());
    entry.version = sprite->version;
  }
  return entry.texture;
}

Status UiPass::Init(const FontFiles& fonts) {
  if (Status built = program.Build(VERTEX_SHADER, FRAGMENT_SHADER); !built.Ok()) return built;
  uScreen = program.Uniform("uScreen");
  program.Use();
  // glUniform acts on the program in use, so Use comes first. Sampler 0 matches the GL_TEXTURE0
  // that Draw activates.
  glUniform1i(program.Uniform("uTexture"), 0);
  atlas = std::make_unique<FontAtlas>(fonts, std::cerr);

  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  // The vertex array records the index buffer binding and the attribute pointers, so it must be
  // bound before both. Each pointer also captures the GL_ARRAY_BUFFER bound at the time of the
  // call.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  const auto attribute = [](GLuint index, GLint size, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
  attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, texCoord));
  attribute(2, 2, GL_FLOAT, false, offsetof(UiVertex, local));
  // Normalized bytes reach the shader as 0..1, with 255 becoming 1.0.
  attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
  attribute(4, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
  attribute(5, 4, GL_FLOAT, false, offsetof(UiVertex, fill));
  glBindVertexArray(0);

  glyphTexture = MakeSmoothTexture();
  // The upload below has no bind of its own: it relies on MakeSmoothTexture leaving the new
  // texture bound, so whiteTexture must be the last one made.
  whiteTexture = MakeSmoothTexture();
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  return {};
}

void UiPass::UploadGlyphPage() {
  // A width of 0 means no page was ever sent, which forces the first upload even if the atlas
  // version equals the initial glyphVersion.
  if (atlas->Version() == glyphVersion && glyphWidth != 0) return;
  glBindTexture(GL_TEXTURE_2D, glyphTexture);
  // The page has one byte per texel, and GL's default alignment of 4 would misread rows whose
  // width is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A changed size needs new texture storage; otherwise the texels are replaced in place.
  if (atlas->Width() != glyphWidth || atlas->Height() != glyphHeight) {
    glyphWidth = atlas->Width();
    glyphHeight = atlas->Height();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphWidth, glyphHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas->Pixels().data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, glyphWidth, glyphHeight, GL_RED, GL_UNSIGNED_BYTE,
                    atlas->Pixels().data());
  }
  glyphVersion = atlas->Version();
}

void UiPass::UploadVertices() {
  const auto& vertices = batch.Vertices();
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // Capacity counts vertices and at least doubles, so steady growth seldom reallocates: from 1000,
  // a need of 1100 gives 2000, while a need of 2500 gives 2500. The nullptr only reserves room,
  // and the call after it fills the used part.
  if (vertices.size() > vertexCapacity) {
    vertexCapacity = std::max(vertices.size(), vertexCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity * sizeof(UiVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                  vertices.data());
  const std::size_t quads = batch.QuadCount();
  // Indices depend only on a quad's number, so they are rewritten only when the capacity grows.
  // Quad 2 starts at vertex 8 and gives 8, 9, 10 and 8, 10, 11.
  if (quads > quadCapacity) {
    quadCapacity = std::max(quads, quadCapacity * 2);
    quadIndices.clear();
    for (std::uint32_t q = 0; q < quadCapacity; ++q) {
      const std::uint32_t v = q * 4;
      quadIndices.insert(quadIndices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    // This binding belongs to the bound vertex array, so Draw must bind vertexArray before calling
    // UploadVertices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadIndices.size() * sizeof(std::uint32_t)),
                 quadIndices.data(), GL_STATIC_DRAW);
  }
}

void UiPass::Draw(int width, int height, const Camera* camera) {
  drawn.clear();
  for (Canvas* canvas : Canvas::Live()) {
    // A null camera selects the canvases without a camera and skips the layer test.
    if (canvas->camera == camera && (!camera || camera->DrawsLayer(canvas->Object().layer)))
      drawn.push_back(canvas);
  }
  // Build is handed the atlas, so the page upload has to follow it to include glyphs added on the
  // way.
  batch.Build(drawn, atlas.get());
  if (batch.QuadCount() == 0) return;
  UploadGlyphPage();
  glBindVertexArray(vertexArray);
  UploadVertices();

  // Every quad lies at depth 0, so the order of the commands alone decides what covers what.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's coverage builds up properly: 0.5 over an opaque
  // 1.0 stays 0.5 + 1.0 * 0.5 = 1.0, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program.Use();
  glUniform2f(uScreen, static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  for (const UiDrawCommand& command : batch.Commands()) {
    glBindTexture(GL_TEXTURE_2D, command.sprite ? SpriteTexture(*command.sprite) : glyphTexture);
    // The offset is in bytes: firstQuad 3 starts at 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(command.firstQuad) * 6 *
                                                 sizeof(std::uint32_t)));
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace vel
