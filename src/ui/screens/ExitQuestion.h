#pragma once

namespace vel {

class SceneObject;

// The question whether to quit the game, over its dimming background.
class ExitQuestion {
 public:
  SceneObject* window = nullptr;
  SceneObject* background = nullptr;

  void Show(bool on) const;
};

}  // namespace vel
