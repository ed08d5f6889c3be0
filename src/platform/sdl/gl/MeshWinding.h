#pragma once
#include "platform/render/Mesh.h"

namespace vel {

// True when every triangle of the mesh faces the way its vertex normals say,
// wound counter-clockwise seen from outside in this left-handed world; only
// such meshes may have their back faces culled. Degenerate triangles do not count.
bool WindsConsistently(const Mesh& mesh);

}  // namespace vel
