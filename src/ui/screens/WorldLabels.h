#pragma once
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vel {

class RectTransform;
class SceneObject;

// The canvas layer under the HUD where what happens in the world shows:
// score pop-ups, speech bubbles and flying coins, each placed where its
// world position is drawn.
class WorldLabels {
 public:
  explicit WorldLabels(std::string& textBuilder) : textBuilder(textBuilder) {}

  RectTransform* group = nullptr;

  // Canvas position, relative to the canvas centre, of a point in the world.
  glm::vec2 CanvasPositionOf(glm::vec3 worldPosition) const;
  void Place(SceneObject& object, glm::vec2 canvasPosition) const;
  void CreateScoreIncrease(int score, glm::vec3 worldPosition) const;
  void CreateSpeechBubble(glm::vec3 worldPosition) const;

 private:
  std::string& textBuilder;
};

}  // namespace vel
