#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SlottedList.h"

namespace vel {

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
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, Color tint = {1, 1, 1, 1})
      : mesh(std::move(mesh)), tint(tint) {}
  ~MeshRenderer() override { Unlist(); }
  std::shared_ptr<const Mesh> mesh;
  Color tint{1, 1, 1, 1};  // multiplies the vertex colours; alpha below 1 draws blended
  // One colour in place of the vertex colours, still lit and tinted: the
  // shape stays readable while its own colours are hidden.
  std::optional<Color> colorOverride;

  // The renderers that are enabled on objects active in a loaded scene, in no
  // particular order: the ones the renderer draws.
  static const std::vector<MeshRenderer*>& Live() { return liveRenderers; }

 protected:
  void OnEnable() override { JoinSlotted(liveRenderers, this, &MeshRenderer::listIndex); }
  void OnDisable() override { Unlist(); }

 private:
  static constexpr std::size_t NOT_LISTED = static_cast<std::size_t>(-1);
  void Unlist() {
    LeaveSlotted(liveRenderers, this, &MeshRenderer::listIndex);
    listIndex = NOT_LISTED;
  }
  static inline std::vector<MeshRenderer*> liveRenderers;
  std::size_t listIndex = NOT_LISTED;
};

}  // namespace vel
