#pragma once

namespace vel {

class SceneObject;
class Text;

// Our own screen of the games service's achievements: each named one with its progress.
class AchievementsWindow {
 public:
  SceneObject* root = nullptr;
  Text* listLabel = nullptr;

  void Show() const;
  void Hide() const;
  bool Showing() const;
};

}  // namespace vel
