#pragma once
#include <cstdint>

#include "pools/IngamePoolObject.h"

namespace vel {

class SceneObject;
class Transform;

// A car or a pickup lent to a lane: what the lane's traffic keeps of it
// besides what the pools know.
class LaneObject : public IngamePoolObject {
 public:
  // How many of its lane's steps it has made: a lane far from the courier
  // moves only the objects it must look at, and the rest catch up later.
  std::int64_t trafficStep = 0;
  // Whether its lane has set its trigger aside from contacts; leaving play ends that.
  bool triggerAside = false;

  // Its meshes are drawn only once its lane has shown it: one waiting beyond
  // the entry edge, out of sight, costs the drawing nothing. It stays shown
  // until it leaves the lane.
  bool Shown() const { return shown; }
  void Show();
  // How a pooled one is built: hidden.
  static void HideMeshes(SceneObject& root);

 protected:
  void LeaveLane(Transform& root);

 private:
  bool shown = false;
};

}  // namespace vel
