/*
 * Builds flat-shaded solids by appending vertices and triangle indices to a mesh the caller owns.
 * Each shape is laid out around its own origin through AppendFace, which derives the normal from
 * the corner order, or AppendTriangle, which is handed one. Placed notes where the mesh ended
 * before the shape was added, and ApplyPlacement then transforms just that tail, so earlier shapes
 * stay untouched. Corner order has to be kept right throughout, since it decides which way a face
 * looks. Only the unit sphere's faces are kept between calls.
 */
#include "art/Primitives.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "platform/Transform.h"

namespace vel {

namespace {

// Newell's normal: robust for any planar polygon, whatever its first corners.
glm::vec3 PolygonNormal(std::span<const glm::vec3> corners) {
  // Sums one term per edge, so collinear corners add nothing harmful. The unit square (0,0),
  // (1,0), (1,1), (0,1) at z = 0 sums to (0, 0, 2), twice its area, which normalises to +z.
  glm::vec3 n(0.0f);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const glm::vec3& a = corners[i];
    const glm::vec3& b = corners[(i + 1) % corners.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  const float length = glm::length(n);
  // A polygon without area sums to zero; pointing up instead avoids a division by zero.
  return length > 0.0f ? n / length : glm::vec3(0, 1, 0);
}

// Appends a flat convex polygon, counter-clockwise seen from the side it faces.
// Repeated corners (collapsed edges of a frustum or cone) are dropped.
void AppendFace(Mesh& mesh, std::initializer_list<glm::vec3> cornerList, glm::vec3 color) {
  std::array<glm::vec3, 8> corners;
  std::size_t count = 0;
  for (const glm::vec3& c : cornerList) {
    // There is room for eight distinct corners, and further ones are ignored. The shapes here pass
    // at most four.
    if (count == corners.size()) break;
    if (count == 0 || glm::distance(corners[count - 1], c) > 1e-6f) corners[count++] = c;
  }
  while (count > 1 && glm::distance(corners[0], corners[count - 1]) <= 1e-6f) --count;
  // A face squeezed to a line or a point adds nothing. With a top size of zero, a frustum's sides
  // shrink to triangles and its top disappears here.
  if (count < 3) return;
  const std::span<const glm::vec3> face(corners.data(), count);
  const glm::vec3 normal = PolygonNormal(face);
  // Taken before the vertices are pushed, because indices count from the start of the whole mesh
  // and not from this face.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const glm::vec3& c : face) mesh.vertices.push_back({c, normal, color});
  // Fans out from the first corner, so four corners give (0, 1, 2) and (0, 2, 3). This covers the
  // polygon correctly only if it is convex; concave outlines go through Triangulate.
  for (std::uint32_t i = 1; i + 1 < count; ++i)
    mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
}

// Moves the vertices appended since `first` into place; a mirroring placement
// also flips the winding so faces stay counter-clockwise from outside.
void ApplyPlacement(Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex, const glm::mat4& place) {
  // Normals need the inverse transpose to stay perpendicular under uneven scale: with scale (2, 1,
  // 1), a normal along (1, 1, 0) becomes (0.5, 1, 0) before it is normalised. The inverse exists
  // only if no axis is scaled to zero.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(place));
  for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i) {
    Vertex& v = mesh.vertices[i];
    v.position = glm::vec3(place * glm::vec4(v.position, 1.0f));
    const glm::vec3 n = normalMatrix * v.normal;
    const float length = glm::length(n);
    v.normal = length > 0.0f ? n / length : v.normal;
  }
  if (glm::determinant(glm::mat3(place)) < 0.0f) {
    // Exchanging two corners reverses a triangle. Starting at firstIndex keeps triangles of
    // earlier shapes from being turned as well.
    for (std::size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3)
      std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

// Runs `build` in the shape's own frame, then places what it appended.
template <class Build>
void Placed(Mesh& mesh, const glm::mat4& place, Build&& build) {
  // Both sizes must be read before build() runs, as they mark where the new shape begins. The
  // build step may only append; removing or reordering entries would make the marks wrong.
  const std::size_t firstVertex = mesh.vertices.size();
  const std::size_t firstIndex = mesh.indices.size();
  build();
  ApplyPlacement(mesh, firstVertex, firstIndex, place);
}

void AppendUnitBox(Mesh& mesh, glm::vec3 size, const BoxColors& colors) {
  const glm::vec3 h = size * 0.5f;
  // Turns corner signs into half extents, so p(1, -1, 1) is the right, bottom, front corner. The
  // faces below list their corners counter-clockwise from outside, and AppendFace takes the normal
  // from that order.
  const auto p = [&](float x, float y, float z) { return glm::vec3(x * h.x, y * h.y, z * h.z); };
  AppendFace(mesh, {p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1)}, colors.right);
  AppendFace(mesh, {p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1)}, colors.left);
  AppendFace(mesh, {p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1)}, colors.top);
  AppendFace(mesh, {p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1)}, colors.bottom);
  AppendFace(mesh, {p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1)}, colors.front);
  AppendFace(mesh, {p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1)}, colors.back);
}

glm::vec3 RingPoint(float radius, int i, int sides, float y) {
  const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
  // The minus on z makes rising i run counter-clockwise seen from above, which the side and cap
  // corner orders rely on. Passing i = sides comes back round to the first point and closes the
  // ring.
  return {radius * std::cos(angle), y, -radius * std::sin(angle)};
}

// Twice the signed area of triangle a, b, c in the plane; positive when counter-clockwise.
float Cross2(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Ear clipping: small outlines only, which is all a low-poly model has.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const glm::vec2> outline) {
  std::vector<std::array<std::size_t, 3>> triangles;
  std::vector<std::size_t> remaining;
  for (std::size_t i = 0; i < outline.size(); ++i) remaining.push_back(i);
  std::size_t guard = 0;
  // Each pass cuts off one corner, so an outline of n corners ends as n - 2 triangles; a
  // ten-corner star gives eight. The guard bounds the number of passes.
  while (remaining.size() > 3 && guard < outline.size() * outline.size()) {
    ++guard;
    bool clipped = false;
    for (std::size_t k = 0; k < remaining.size(); ++k) {
      // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero
      // when k is 0.
      const std::size_t ia = remaining[(k + remaining.size() - 1) % remaining.size()];
      const std::size_t ib = remaining[k];
      const std::size_t ic = remaining[(k + 1) % remaining.size()];
      const glm::vec2 a = outline[ia], b = outline[ib], c = outline[ic];
      if (Cross2(a, b, c) <= 0.0f) continue;  // reflex corner
      bool containsOther = false;
      for (std::size_t j : remaining) {
        if (j == ia || j == ib || j == ic) continue;
        const glm::vec2 q = outline[j];
        // A corner lying exactly on the candidate's edge also counts as inside, so such an ear is
        // passed over for now.
        if (Cross2(a, b, q) >= 0.0f && Cross2(b, c, q) >= 0.0f && Cross2(c, a, q) >= 0.0f) {
          containsOther = true;
          break;
        }
      }
      if (containsOther) continue;
      triangles.push_back({ia, ib, ic});
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
      clipped = true;
      break;
    }
    // No ear was found, and another pass over the same corners would find none either. The
    // triangles cut so far are still returned.
    if (!clipped) break;
  }
  if (remaining.size() == 3) triangles.push_back({remaining[0], remaining[1], remaining[2]});
  return triangles;
}

// Takes the normal as given and checks nothing, so the caller must order a, b, c to agree with it.
// Suits caps, whose direction is known in advance.
void AppendTriangle(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, glm::vec3 color) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({a, normal, color});
  mesh.vertices.push_back({b, normal, color});
  mesh.vertices.push_back({c, normal, color});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

// Corners of the unit icosahedron's faces, split `detail` times and pushed onto the sphere.
std::vector<std::array<glm::vec3, 3>> SphereFaces(int detail) {
  // The golden ratio, about 1.618, places the twelve corners at equal distances from their
  // neighbours.
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  const std::array<glm::vec3, 12> corners{{{-1, t, 0},
                                           {1, t, 0},
                                           {-1, -t, 0},
                                           {1, -t, 0},
                                           {0, -1, t},
                                           {0, 1, t},
                                           {0, -1, -t},
                                           {0, 1, -t},
                                           {t, 0, -1},
                                           {t, 0, 1},
                                           {-t, 0, -1},
                                           {-t, 0, 1}}};
  static constexpr std::array<std::array<int, 3>, 20> kFaces{
      {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
       {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
       {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
  std::vector<std::array<glm::vec3, 3>> faces;
  for (const auto& f : kFaces) {
    faces.push_back(
        {glm::normalize(corners[f[0]]), glm::normalize(corners[f[1]]), glm::normalize(corners[f[2]])});
  }
  // Each step turns one face into four: detail 2 goes from 20 to 80 to 320. All four keep the
  // parent's corner order and so still face outwards.
  for (int step = 0; step < detail; ++step) {
    std::vector<std::array<glm::vec3, 3>> split;
    for (const auto& f : faces) {
      // Normalising lifts the edge's midpoint onto the sphere. Neighbouring faces add the same two
      // ends, so they get the same point and no gap opens between them.
      const glm::vec3 ab = glm::normalize(f[0] + f[1]);
      const glm::vec3 bc = glm::normalize(f[1] + f[2]);
      const glm::vec3 ca = glm::normalize(f[2] + f[0]);
      split.push_back({f[0], ab, ca});
      split.push_back({f[1], bc, ab});
      split.push_back({f[2], ca, bc});
      split.push_back({ab, bc, ca});
    }
    faces = std::move(split);
  }
  return faces;
}

}  // namespace

glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
  const glm::mat4 translated = glm::translate(glm::mat4(1.0f), position);
  const glm::mat4 rotated = translated * glm::mat4_cast(Transform::EulerToQuat(eulerDegrees));
  // Each call multiplies on the right, so a point is scaled first, then turned, then moved. With
  // position (0, 1, 0), no rotation and scale 2, the point (1, 0, 0) lands at (2, 1, 0).
  return glm::scale(rotated, scale);
}

void AppendBox(Mesh& mesh, glm::vec3 center, glm::vec3 size, glm::vec3 color) {
  AppendBox(mesh, Place(center), size, BoxColors::All(color));
}

void AppendBox(Mesh& mesh, const glm::mat4& place, glm::vec3 size, const BoxColors& colors) {
  Placed(mesh, place, [&] { AppendUnitBox(mesh, size, colors); });
}

void AppendFrustum(Mesh& mesh, const glm::mat4& place, glm::vec2 bottomSize, glm::vec2 topSize, float height,
                   glm::vec3 color, glm::vec2 topShift) {
  Placed(mesh, place, [&] {
    // A side's bottom and top edges stay parallel whatever the sizes and shift, so each side is
    // flat and one normal is enough for it.
    const glm::vec2 b = bottomSize * 0.5f, t = topSize * 0.5f;
    const auto lo = [&](float x, float z) { return glm::vec3(x * b.x, 0.0f, z * b.y); };
    const auto hi = [&](float x, float z) {
      return glm::vec3(topShift.x + x * t.x, height, topShift.y + z * t.y);
    };
    AppendFace(mesh, {lo(1, 1), lo(1, -1), hi(1, -1), hi(1, 1)}, color);
    AppendFace(mesh, {lo(-1, -1), lo(-1, 1), hi(-1, 1), hi(-1, -1)}, color);
    AppendFace(mesh, {lo(-1, 1), lo(1, 1), hi(1, 1), hi(-1, 1)}, color);
    AppendFace(mesh, {lo(1, -1), lo(-1, -1), hi(-1, -1), hi(1, -1)}, color);
    AppendFace(mesh, {hi(-1, 1), hi(1, 1), hi(1, -1), hi(-1, -1)}, color);
    AppendFace(mesh, {lo(-1, -1), lo(1, -1), lo(1, 1), lo(-1, 1)}, color);
  });
}

void AppendWedge(Mesh& mesh, const glm::mat4& place, glm::vec3 size, glm::vec3 color) {
  const glm::vec2 h(size.x * 0.5f, size.y);
  // Listed counter-clockwise, as AppendExtrusion needs. Size (2, 1, 3) gives (-1, 0), (1, 0), (-1,
  // 1), stretched from z = -1.5 to 1.5.
  const std::array<glm::vec2, 3> outline{{{-h.x, 0.0f}, {h.x, 0.0f}, {-h.x, h.y}}};
  AppendExtrusion(mesh, place, outline, size.z, color, color);
}

void AppendCylinder(Mesh& mesh, const glm::mat4& place, float radius, float height, int sides,
                    glm::vec3 color, glm::vec3 capColor) {
  if (sides < 3) return;
  Placed(mesh, place, [&] {
    for (int i = 0; i < sides; ++i) {
      const glm::vec3 a = RingPoint(radius, i, sides, 0.0f), b = RingPoint(radius, i + 1, sides, 0.0f);
      AppendFace(mesh, {a, b, b + glm::vec3(0, height, 0), a + glm::vec3(0, height, 0)}, color);
    }
    const glm::vec3 top(0, height, 0);
    const glm::vec3 up(0, 1, 0), down(0, -1, 0);
    for (int i = 0; i < sides; ++i) {
      AppendTriangle(mesh, top, RingPoint(radius, i, sides, height), RingPoint(radius, i + 1, sides, height),
                     up, capColor);
      // Swaps the two ring points compared with the top cap, because this one is seen from below.
      AppendTriangle(mesh, glm::vec3(0.0f), RingPoint(radius, i + 1, sides, 0.0f),
                     RingPoint(radius, i, sides, 0.0f), down, capColor);
    }
  });
}

void AppendCone(Mesh& mesh, const glm::mat4& place, float radius, float height, int sides, glm::vec3 color) {
  if (sides < 3) return;
  Placed(mesh, place, [&] {
    const glm::vec3 apex(0, height, 0);
    for (int i = 0; i < sides; ++i) {
      // The apex is given once, so each side is a triangle with its own slanted normal from
      // AppendFace.
      AppendFace(mesh, {RingPoint(radius, i, sides, 0.0f), RingPoint(radius, i + 1, sides, 0.0f), apex},
                 color);
      AppendTriangle(mesh, glm::vec3(0.0f), RingPoint(radius, i + 1, sides, 0.0f),
                     RingPoint(radius, i, sides, 0.0f), glm::vec3(0, -1, 0), color);
    }
  });
}

void AppendSphere(Mesh& mesh, const glm::mat4& place, int detail, glm::vec3 color) {
  // Kept for the rest of the program, one entry per detail. Detail is enough as the key because
  // the stored faces are plain unit-sphere corners; colour and placement are applied afterwards on
  // each call.
  static std::map<int, std::vector<std::array<glm::vec3, 3>>> cache;
  auto found = cache.find(detail);
  if (found == cache.end()) found = cache.emplace(detail, SphereFaces(detail)).first;
  Placed(mesh, place, [&] {
    for (const auto& f : found->second) AppendFace(mesh, {f[0], f[1], f[2]}, color);
  });
}

void AppendExtrusion(Mesh& mesh, const glm::mat4& place, std::span<const glm::vec2> outline, float depth,
                     glm::vec3 faceColor, glm::vec3 sideColor) {
  if (outline.size() < 3) return;
  Placed(mesh, place, [&] {
    const float half = depth * 0.5f;
    const auto front = [&](std::size_t i) { return glm::vec3(outline[i], half); };
    const auto back = [&](std::size_t i) { return glm::vec3(outline[i], -half); };
    for (const auto& t : Triangulate(outline)) {
      AppendTriangle(mesh, front(t[0]), front(t[1]), front(t[2]), glm::vec3(0, 0, 1), faceColor);
      // The back uses the same triangles with two corners exchanged, so that it faces -z.
      AppendTriangle(mesh, back(t[0]), back(t[2]), back(t[1]), glm::vec3(0, 0, -1), faceColor);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const std::size_t j = (i + 1) % outline.size();
      // Relies on a counter-clockwise outline: along a bottom edge running towards +x, this order
      // gives a normal towards -y, away from the solid. With zero depth, front and back coincide
      // and these faces are dropped.
      AppendFace(mesh, {back(i), back(j), front(j), front(i)}, sideColor);
    }
  });
}

// Each call creates a new mesh whose ownership is shared through the returned pointer.
std::shared_ptr<Mesh> MakeBox(glm::vec3 size, glm::vec3 color) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "box";
  AppendBox(*mesh, glm::vec3(0.0f), size, color);
  return mesh;
}

}  // namespace vel
