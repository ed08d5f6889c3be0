#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Component.h"

namespace vel {

class RectTransform;

// Paper pieces raining over a new best score: each time it is shown they start
// above the top edge at random places and fall, turning and swaying, for as
// long as it stays shown.
class Confetti : public Component {
 public:
  std::vector<RectTransform*> pieces;
  float fallSpeed = 420.0f;  // canvas units per second

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Motion {
    float speed = 0, spin = 0, swayPhase = 0, x = 0;
  };
  void Launch(std::size_t index, float height, bool anywhere);
  std::vector<Motion> motions;
};

}  // namespace vel
