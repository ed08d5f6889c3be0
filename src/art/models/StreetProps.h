#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace vel::models {

// Street furniture and scenery, each standing on y = 0 at the placement's origin.

enum class TreeShape { ROUND, PINE, TALL };
void AppendTree(Mesh& mesh, const glm::mat4& place, TreeShape shape);
void AppendBush(Mesh& mesh, const glm::mat4& place, glm::vec3 color);
// A bench facing -z (the seat's front edge towards -z), 1.4 long along x.
void AppendBench(Mesh& mesh, const glm::mat4& place);
void AppendLampPost(Mesh& mesh, const glm::mat4& place);
// A raised bed of `size` (x, z) with rows of flowers.
void AppendFlowerBed(Mesh& mesh, const glm::mat4& place, glm::vec2 size, glm::vec3 flowerA,
                     glm::vec3 flowerB);
void AppendHydrant(Mesh& mesh, const glm::mat4& place);
void AppendBin(Mesh& mesh, const glm::mat4& place);
void AppendPostBox(Mesh& mesh, const glm::mat4& place);
void AppendPlanter(Mesh& mesh, const glm::mat4& place);
void AppendPicnicTable(Mesh& mesh, const glm::mat4& place);
// A town house of `size` with a gable roof running along x, its door facing -z.
void AppendHouse(Mesh& mesh, const glm::mat4& place, glm::vec3 size, glm::vec3 wall, glm::vec3 roof);

// River scenery: floating on the water surface at y = 0 of the placement.
void AppendLilyPads(Mesh& mesh, const glm::mat4& place);
void AppendReeds(Mesh& mesh, const glm::mat4& place);
void AppendRock(Mesh& mesh, const glm::mat4& place, float size);
void AppendRowingBoat(Mesh& mesh, const glm::mat4& place);
void AppendDuck(Mesh& mesh, const glm::mat4& place);

// The courier company's box truck: cab towards -x, the cargo box open at +x,
// 4 long around the origin.
void AppendDeliveryTruck(Mesh& mesh, const glm::mat4& place);

}  // namespace vel::models
