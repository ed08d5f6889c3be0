#pragma once
#include <memory>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace vel {

// Low-poly shapes with flat faces: every face has its own vertices, so each
// keeps one normal and one colour and the lighting shows the facets.
// Triangles are counter-clockwise seen from outside.
// Shapes are made in their own frame and then placed by a matrix (see Place).

// Translation, then rotation in Euler degrees (engine order), then scale.
glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f),
                glm::vec3 scale = glm::vec3(1.0f));

// One colour per box face; most shapes only need a top that differs from the sides.
struct BoxColors {
  glm::vec3 right, left, top, bottom, front, back;  // +x, -x, +y, -y, +z, -z
  static BoxColors All(glm::vec3 color) { return {color, color, color, color, color, color}; }
  static BoxColors TopAndSides(glm::vec3 top, glm::vec3 sides) {
    return {sides, sides, top, sides, sides, sides};
  }
};

// Axis-aligned box around `center`.
void AppendBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 color);
// Box of `size` centred on the placement's origin.
void AppendBox(Mesh& mesh, const glm::mat4& place, glm::vec3 size, const BoxColors& colors);

// A box whose top is smaller than its bottom (and may be shifted): cabins, roofs,
// bags, tree trunks. Bottom at y = 0, top at y = height; sizes are (x, z).
void AppendFrustum(Mesh& mesh, const glm::mat4& place, glm::vec2 bottomSize, glm::vec2 topSize, float height,
                   glm::vec3 color, glm::vec2 topShift = glm::vec2(0.0f));

// Right triangular prism standing on y = 0, centred in x and z: `size.y` high at -x,
// sloping down to nothing at +x.
void AppendWedge(Mesh& mesh, const glm::mat4& place, glm::vec3 size, glm::vec3 color);

// Prism around the y axis from y = 0 to y = height with `sides` faces (3 or more);
// the caps take `capColor`.
void AppendCylinder(Mesh& mesh, const glm::mat4& place, float radius, float height, int sides,
                    glm::vec3 color, glm::vec3 capColor);
inline void AppendCylinder(Mesh& mesh, const glm::mat4& place, float radius, float height, int sides,
                           glm::vec3 color) {
  AppendCylinder(mesh, place, radius, height, sides, color, color);
}

// Cone (or pyramid for few sides) with its base at y = 0 and apex at y = height.
void AppendCone(Mesh& mesh, const glm::mat4& place, float radius, float height, int sides, glm::vec3 color);

// Faceted ball of radius 1 around the placement's origin (scale it for ellipsoids).
// detail 0 is an icosahedron (20 faces), each step splits every face in four.
void AppendSphere(Mesh& mesh, const glm::mat4& place, int detail, glm::vec3 color);

// A simple polygon (x, y; counter-clockwise, may be concave) extruded along z
// from -depth/2 to +depth/2: stars, bolts, signs.
void AppendExtrusion(Mesh& mesh, const glm::mat4& place, std::span<const glm::vec2> outline, float depth,
                     glm::vec3 faceColor, glm::vec3 sideColor);

std::shared_ptr<Mesh> MakeBox(glm::vec3 size, glm::vec3 color);

}  // namespace vel
