#pragma once
#include <cstdint>

#include "pools/IngamePoolObject.h"

namespace vel {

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

 protected:
  void LeaveLane(Transform& root) {
    triggerAside = false;
    GiveBack(root);
  }
};

}  // namespace vel
