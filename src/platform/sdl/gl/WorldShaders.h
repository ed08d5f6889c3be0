#pragma once
#include <array>
#include <string>

#include "platform/render/LevelDrawing.h"
#include "platform/sdl/gl/GlProgram.h"

namespace vel {

// One way of shading the world, with where its uniforms live; a uniform the
// way leaves out is -1, which GL passes over.
struct WorldProgram {
  GlProgram program;
  GLint uViewProjection = -1, uModel = -1, uNormalMatrix = -1, uTint = -1, uFlat = -1, uEye = -1, uHaze = -1;
};

// The world's shaders for each lighting, with and without distance haze: a
// soft sun, a sky and ground fill, and haze towards the clear colour. Needs a
// current GL context for its whole life.
class WorldShaders {
 public:
  Status Init();
  const WorldProgram& For(Lighting lighting, bool haze) const;

 private:
  std::array<WorldProgram, 4> programs;
};

}  // namespace vel
