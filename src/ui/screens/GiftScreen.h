#pragma once
#include <functional>

#include <glm/vec2.hpp>

namespace vel {

class Button;
class RectTransform;
class SceneObject;
class Text;

// The gift menu: the 3D gift drawn by the menus' models camera, the open
// button, and after opening the reward, the offer of one more and the way back.
class GiftScreen {
 public:
  SceneObject* root = nullptr;
  SceneObject* model = nullptr;
  SceneObject* openButton = nullptr;
  Text* rewardLabel = nullptr;
  RectTransform* rewardLabelTransform = nullptr;
  Text* oneMoreLabel = nullptr;
  Button* watchVideoButton = nullptr;
  SceneObject* backButton = nullptr;
  // The coins the gift just opened gave.
  int reward = 0;

  // The closed gift and its open button, over the models camera; the reward's lines wait hidden.
  void Show(SceneObject* modelsCamera) const;
  void Hide(SceneObject* modelsCamera) const;
  // The gift shrinks away, then shrunk runs.
  void Open(std::function<void()> shrunk) const;
  // Draws the reward, credits it and pops its lines in one after another.
  void Reveal();
  // Where the reward's coins fly out from.
  glm::vec2 RewardCentre() const;
};

}  // namespace vel
