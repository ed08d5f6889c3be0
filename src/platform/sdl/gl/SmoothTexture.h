#pragma once
#include <GL/gl.h>

namespace vel {

// A new 2D texture, bound, sampled linearly and clamped at its edges: how
// every picture the renderer draws from is filtered.
GLuint MakeSmoothTexture();

}  // namespace vel
