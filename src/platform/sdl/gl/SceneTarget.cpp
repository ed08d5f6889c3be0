/*
 * Draws the scene at reduced size into an offscreen buffer, then stretches it over the window with
 * one textured triangle. Begin saves the viewport and scissor state that End puts back, so the two
 * must be called in pairs, after Init has succeeded.
 */
#include "platform/sdl/gl/SceneTarget.h"

#include <cmath>

namespace vel {

namespace {

// One triangle past the corners covers the viewport; no vertex buffer needed.
const char* const VERTEX_SHADER = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  vUv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

const char* const FRAGMENT_SHADER = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 outColor;
void main() { outColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

}  // namespace

SceneTarget::~SceneTarget() {
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

Status SceneTarget::Init() {
  if (Status built = program.Build(VERTEX_SHADER, FRAGMENT_SHADER); !built.Ok()) return built;
  program.Use();
  glUniform1i(program.Uniform("uScene"), 0);
  // It holds no attributes, but a core profile refuses to draw without a bound vertex array.
  glGenVertexArrays(1, &vertexArray);
  buffer.Init();
  return {};
}

void SceneTarget::Begin(float scale, Stretch stretch) {
  glGetIntegerv(GL_VIEWPORT, windowViewport);
  // A scissor keeping the window's sides would cut the smaller buffer.
  windowScissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  glDisable(GL_SCISSOR_TEST);
  // For example, a 1280 x 720 viewport at scale 0.75 gives a 960 x 540 buffer.
  auto scaled = [scale](GLint size) { return static_cast<int>(std::lround(size * scale)); };
  buffer.Begin(scaled(windowViewport[2]), scaled(windowViewport[3]));
  const GLint filter = stretch == Stretch::SMOOTH ? GL_LINEAR : GL_NEAREST;
  glBindTexture(GL_TEXTURE_2D, buffer.ColourTexture());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void SceneTarget::End() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(windowViewport[0], windowViewport[1], windowViewport[2], windowViewport[3]);
  if (windowScissor) glEnable(GL_SCISSOR_TEST);
  // Depth, blending or culling could drop or mix parts of the picture. They stay off afterwards,
  // so later draws must enable what they need.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program.Use();
  glBindTexture(GL_TEXTURE_2D, buffer.ColourTexture());
  glBindVertexArray(vertexArray);
  // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3); clipping leaves the viewport, with vUv
  // running from 0 to 1.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace vel
