#pragma once
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/Color.h"
#include "platform/sdl/gl/GlProgram.h"
#include "platform/sdl/gl/MeshCache.h"

namespace vel {

class Camera;
class MeshRenderer;

// Draws the live mesh renderers a camera can see with a soft sun, a sky and
// ground fill and a touch of distance haze towards the clear colour. Opaque
// meshes first, near to far, then see-through ones from far to near.
class WorldPass {
 public:
  bool Init(std::string& error);
  // Without haze the far streets keep their own colours.
  void Draw(const Camera& camera, int width, int height, bool haze);

 private:
  struct Item {
    const GpuMesh* mesh;
    glm::mat4 model;
    Color tint;
    Color flat;  // replaces the vertex colours by its own where its alpha is 1
    float depth;
    Winding winding;  // as seen on screen: a mirroring transform turns it round
  };
  void DrawItem(const Item& item, Winding& culling);

  GlProgram program;
  GLint uViewProjection = -1, uModel = -1, uNormalMatrix = -1, uTint = -1, uFlat = -1, uEye = -1, uHaze = -1,
        uHazeLimit = -1;
  MeshCache meshes;
  std::vector<const MeshRenderer*> inSight;
  std::vector<Item> opaque, blended;
  unsigned frame = 0;
};

}  // namespace vel
