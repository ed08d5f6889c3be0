#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace vel {

class Region;

struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec3 color;  // flat vertex colour, lit by the renderer
};

// Triangles in object space. Meshes are built once and shared by every
// object that shows them; the renderer uploads each one the first time it is drawn.
// The renderer culls the back faces of a mesh whose triangles all turn the
// same way around their normals; a mesh that mixes windings shows both sides.
struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // Bump after changing vertices or indices of a mesh already shown, so the
  // renderer uploads it again.
  std::uint64_t version = 0;
};

class MeshRenderer : public Component {
 public:
  MeshRenderer();
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, Color tint = {1, 1, 1, 1});
  ~MeshRenderer() override;
  std::shared_ptr<const Mesh> mesh;
  Color tint{1, 1, 1, 1};  // multiplies the vertex colours; alpha below 1 draws blended
  // One colour in place of the vertex colours, still lit and tinted: the
  // shape stays readable while its own colours are hidden.
  std::optional<Color> colorOverride;

  // The renderers that are enabled on objects active in a loaded scene, in no
  // particular order: the ones the renderer draws.
  static const std::vector<MeshRenderer*>& Live() { return liveRenderers; }
  // Its place in Live(): drawing those of a subset in this order draws them
  // as drawing them all would, ties and all.
  std::size_t LiveIndex() const { return listIndex; }
  // The live renderers under no live region, in no particular order; the
  // others are each in their nearest region's Renderers().
  static const std::vector<MeshRenderer*>& OutsideRegions() { return outsideRegions; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Unlist(); }
  void OnRegionAboveChanged() override;

 private:
  static constexpr std::size_t NOT_LISTED = static_cast<std::size_t>(-1);
  void Unlist();
  void JoinRegion();
  void LeaveRegion();
  static void CountNew();
  static inline std::vector<MeshRenderer*> liveRenderers;
  static inline std::vector<MeshRenderer*> outsideRegions;
  static inline std::size_t existing = 0;  // live or not: the most either list can hold
  std::size_t listIndex = NOT_LISTED;
  Region* region = nullptr;  // the one whose list holds it, null for outsideRegions
  std::size_t regionIndex = NOT_LISTED;
};

}  // namespace vel
