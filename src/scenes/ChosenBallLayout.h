#pragma once

namespace vel {

class Camera;
class SceneObject;
class UIManager;

// The player's ball bouncing on the street under a canvas rectangle, seen
// through camera (null: the world's camera), its models on the object layer.
void BuildChosenBallStand(UIManager& ui, SceneObject& spot, const Camera* camera, int layer);

}  // namespace vel
