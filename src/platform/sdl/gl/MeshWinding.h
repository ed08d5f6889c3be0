#pragma once
#include "platform/render/Mesh.h"

namespace vel {

// How a mesh's triangles turn on screen when seen from the side their vertex
// normals face (the camera looks along +z with x right and y up). Only a mesh
// whose triangles all agree may have its back faces culled.
enum class Winding { MIXED, CLOCKWISE, COUNTER_CLOCKWISE };

// Degenerate triangles and leftover indices do not count; an index past the
// vertices, or no triangle at all, makes the mesh MIXED.
Winding FrontWinding(const Mesh& mesh);

}  // namespace vel
