#pragma once

namespace vel {

class SceneObject;
class Text;
struct LeaderboardsScreen;

// Our own screen of the games service's boards: the best run, the running
// total and where the last run placed among those kept.
class LeaderboardsWindow {
 public:
  SceneObject* root = nullptr;
  Text* bestLabel = nullptr;
  Text* totalLabel = nullptr;
  Text* placeLabel = nullptr;

  void Show(const LeaderboardsScreen& boards) const;
  void Hide() const;
  bool Showing() const;
};

}  // namespace vel
