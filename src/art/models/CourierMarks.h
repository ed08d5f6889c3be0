#pragma once
#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace vel::models {

// A flat ring lying on y = `height`, facing up, from `inner` to `outer` radius.
void AppendGroundRing(Mesh& mesh, float inner, float outer, float height, int segments, glm::vec3 color);

// Appends a shell around `source`'s vertices: each pushed `thickness` away from
// the centre of the source's box and turned inside out, so the renderer draws
// only its far side and it shows as a rim just outside the silhouette.
// Vertices at one place move alike, so the shell has no cracks. The shell
// faces inwards by design, and must be a mesh of its own.
void AppendOutlineShell(Mesh& mesh, const Mesh& source, float thickness, glm::vec3 color);

}  // namespace vel::models
