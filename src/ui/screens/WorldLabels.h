#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vel {

class RectTransform;
class SceneObject;

// The canvas layer under the HUD where what happens in the world shows:
// score pop-ups, speech bubbles and flying coins, each placed where its
// world position is drawn. A pop-up stays clear of the HUD's lines and of
// the pop-ups still rising.
class WorldLabels {
 public:
  explicit WorldLabels(std::string& textBuilder);

  RectTransform* group = nullptr;
  // Lines of the HUD a pop-up must not rise into.
  std::vector<const RectTransform*> keepClear;

  // Canvas position, relative to the canvas centre, of a point in the world.
  glm::vec2 CanvasPositionOf(glm::vec3 worldPosition) const;
  void Place(SceneObject& object, glm::vec2 canvasPosition) const;
  void CreateScoreIncrease(int score, glm::vec3 worldPosition);
  void CreateSpeechBubble(glm::vec3 worldPosition) const;

 private:
  struct Box {
    glm::vec2 centre, size;
  };
  Box BoxOf(const RectTransform& rect) const;
  // Where a pop-up of that size starts and ends its rise, clear of the rest.
  void ClearPath(glm::vec2 size, glm::vec2& from, glm::vec2& to) const;
  std::string& textBuilder;
  // The pop-ups rising now and the paths they take, in canvas units.
  struct Rising {
    const SceneObject* object;
    glm::vec2 from, to, size;
  };
  std::vector<Rising> rising;
};

}  // namespace vel
