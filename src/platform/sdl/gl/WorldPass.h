#pragma once
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/Color.h"
#include "platform/sdl/gl/MeshCache.h"
#include "platform/sdl/gl/WorldShaders.h"

namespace vel {

class Camera;
class MeshRenderer;

// Draws the live mesh renderers a camera can see, lit, and hazed into the
// distance if asked. Opaque meshes first, near to far, then see-through ones
// from far to near.
class WorldPass {
 public:
  Status Init();
  // Without haze the far streets keep their own colours.
  void Draw(const Camera& camera, int width, int height, Lighting lighting, bool haze);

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

  WorldShaders shaders;
  const WorldProgram* active = nullptr;  // the shading of the Draw under way
  MeshCache meshes;
  std::vector<const MeshRenderer*> inSight;
  std::vector<Item> opaque, blended;
  unsigned frame = 0;
};

}  // namespace vel
