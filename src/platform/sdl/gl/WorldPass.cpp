#include "platform/sdl/gl/WorldPass.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/WorldMatrixCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/sdl/gl/ViewFrustum.h"

namespace vel {

namespace {

// Dead meshes are looked for this often, in frames.
constexpr unsigned PRUNE_INTERVAL = 120;

WorldMatrixCache worldMatrices;

// Haze starts this far from the camera, in world units.
constexpr float HAZE_START = 45.0f;

}  // namespace

Status WorldPass::Init() { return shaders.Init(); }

void WorldPass::DrawItem(const Item& item, Winding& culling) {
  const Winding winding = item.winding;
  if (winding != culling) {
    if (winding == Winding::MIXED) {
      glDisable(GL_CULL_FACE);
    } else {
      if (culling == Winding::MIXED) glEnable(GL_CULL_FACE);
      glFrontFace(winding == Winding::CLOCKWISE ? GL_CW : GL_CCW);
    }
    culling = winding;
  }
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
  glUniformMatrix4fv(active->uModel, 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix3fv(active->uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4f(active->uTint, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
  glUniform4f(active->uFlat, item.flat.r, item.flat.g, item.flat.b, item.flat.a);
  glBindVertexArray(item.mesh->vertexArray);
  glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

void WorldPass::Draw(const Camera& camera, int width, int height, Lighting lighting, bool haze) {
  if (++frame % PRUNE_INTERVAL == 0) meshes.DropUnused();
  const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  const glm::mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  const glm::vec3 eye = camera.GetTransform().Position();
  const glm::vec3 forward = camera.GetTransform().Forward();

  const ViewFrustum frustum(viewProjection);
  // Parts of the world left asleep are brought up to date before they are
  // seen; those out of sight hold nothing that can be seen, so only the
  // renderers of the others are looked at, in the order of all renderers.
  inSight.assign(MeshRenderer::OutsideRegions().begin(), MeshRenderer::OutsideRegions().end());
  for (const Region* region : Region::Live()) {
    const glm::mat4 model = region->GetTransform().LocalToWorld();
    const glm::vec3 half = region->size * 0.5f;
    Region::Sight sight{};
    if (frustum.SpanAlongX(model, region->center - half, region->center + half, sight.minX, sight.maxX))
      region->Look(sight);
    const BoxCollider::Bounds drawn = region->DrawnBounds();
    if (frustum.MayShow(model, drawn.min, drawn.max))
      inSight.insert(inSight.end(), region->Renderers().begin(), region->Renderers().end());
  }
  std::sort(inSight.begin(), inSight.end(),
            [](const MeshRenderer* a, const MeshRenderer* b) { return a->LiveIndex() < b->LiveIndex(); });
  opaque.clear();
  blended.clear();
  // The looks above have moved what they moved; the many renderers sharing a
  // parent chain, such as a lane's cars, work it out once.
  worldMatrices.Clear();
  for (const MeshRenderer* renderer : inSight) {
    if (renderer->tint.a <= 0.0f || !camera.DrawsLayer(renderer->Object().layer)) continue;
    const GpuMesh* mesh = meshes.Get(renderer->mesh);
    if (!mesh || mesh->indexCount == 0) continue;
    const glm::mat4 model = worldMatrices.Get(renderer->GetTransform()).world;
    if (!frustum.MayShow(model, mesh->boundsMin, mesh->boundsMax)) continue;
    const float depth = glm::dot(glm::vec3(model[3]) - eye, forward);
    Winding winding = mesh->frontWinding;
    if (winding != Winding::MIXED && glm::determinant(glm::mat3(model)) < 0.0f)
      winding = winding == Winding::CLOCKWISE ? Winding::COUNTER_CLOCKWISE : Winding::CLOCKWISE;
    const Color flat = renderer->colorOverride ? Color{renderer->colorOverride->r, renderer->colorOverride->g,
                                                       renderer->colorOverride->b, 1}
                                               : Color{0, 0, 0, 0};
    (renderer->tint.a < 1.0f ? blended : opaque)
        .push_back({mesh, model, renderer->tint, flat, depth, winding});
  }
  // Solid shapes near to far, so the depth test spares the pixels behind them;
  // see-through ones far to near, so they blend over what lies behind.
  std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

  active = &shaders.For(lighting, haze);
  active->program.Use();
  glUniformMatrix4fv(active->uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3f(active->uEye, eye.x, eye.y, eye.z);
  const Color& hazeColor = camera.clearColor;
  glUniform4f(active->uHaze, hazeColor.r, hazeColor.g, hazeColor.b, HAZE_START);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glCullFace(GL_BACK);
  Winding culling = Winding::MIXED;
  glDisable(GL_CULL_FACE);
  for (const Item& item : opaque) DrawItem(item, culling);
  if (!blended.empty()) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : blended) DrawItem(item, culling);
    glDepthMask(GL_TRUE);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace vel
