#include "platform/sdl/gl/SceneTarget.h"

#include <algorithm>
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
  if (depth) glDeleteRenderbuffers(1, &depth);
  if (colour) glDeleteTextures(1, &colour);
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

bool SceneTarget::Init(std::string& error) {
  if (!program.Build(VERTEX_SHADER, FRAGMENT_SHADER, error)) return false;
  program.Use();
  glUniform1i(program.Uniform("uScene"), 0);
  glGenVertexArrays(1, &vertexArray);
  glGenFramebuffers(1, &framebuffer);
  glGenTextures(1, &colour);
  glGenRenderbuffers(1, &depth);
  glBindTexture(GL_TEXTURE_2D, colour);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

void SceneTarget::Resize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  glBindTexture(GL_TEXTURE_2D, colour);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void SceneTarget::Begin(float scale) {
  glGetIntegerv(GL_VIEWPORT, windowViewport);
  // A scissor keeping the window's sides would cut the smaller buffer.
  windowScissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  glDisable(GL_SCISSOR_TEST);
  auto scaled = [scale](GLint size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
  const int wanted = scaled(windowViewport[2]), wantedHeight = scaled(windowViewport[3]);
  if (wanted != width || wantedHeight != height) {
    Resize(wanted, wantedHeight);  // leaves the buffer bound
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  glViewport(0, 0, width, height);
}

void SceneTarget::End() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(windowViewport[0], windowViewport[1], windowViewport[2], windowViewport[3]);
  if (windowScissor) glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program.Use();
  glBindTexture(GL_TEXTURE_2D, colour);
  glBindVertexArray(vertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace vel
