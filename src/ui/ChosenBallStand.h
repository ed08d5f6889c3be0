#pragma once
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace vel {

class Camera;
class RectTransform;
class SceneObject;

// The player's ball, bouncing on the street where a camera sees the middle of
// a canvas rectangle: beside the main menu's title, and on the share card.
// It lives under that rectangle, so it shows exactly while the rectangle does.
class ChosenBallStand : public Component {
 public:
  // Null: the camera the world is drawn through.
  const Camera* camera = nullptr;
  const RectTransform* spot = nullptr;
  // The id of the player's ball, kept by the inventory.
  const int* chosenBall = nullptr;
  // One model of each ball, by id, all under this object.
  std::vector<std::pair<int, SceneObject*>> models;
  float radius = 0.7f;        // world units
  float bounceHeight = 1.4f;  // of the ball's lowest point over the street
  float bounceTime = 0.9f;    // seconds from one landing to the next
  float groundHeight = 0.0f;

 protected:
  // At once as well: the share card's camera draws for one frame only.
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override;

 private:
  void ShowChosen() const;
};

}  // namespace vel
