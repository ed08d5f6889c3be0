#pragma once
#include <cstdint>

#include "config/Enums.h"
#include "platform/Component.h"

namespace vel {

class BoxCollider;
class Transform;

// An in-game object lent by the pools: its kind, whether it is live, and how
// it gives itself back.
class IngamePoolObject : public Component {
 public:
  INGAME_OBJECT ingameObject = INGAME_OBJECT::NONE;
  // False once it is no longer in play; its owner then drops it.
  bool active = false;
  // How many of its lane's steps it has made: a lane far from the courier
  // moves only the objects it must look at, and the rest catch up later.
  std::int64_t trafficStep = 0;
  // Whether its lane has set its trigger aside from contacts; leaving play ends that.
  bool triggerAside = false;

  // The trigger on its root, looked up the first time it is asked for.
  BoxCollider* Trigger();

 protected:
  // Marks it out of play, hides it, detaches root and hands it to the pool of
  // its kind. Its place is left as it was: whoever takes it sets it anew.
  void GiveBack(Transform& root);

 private:
  BoxCollider* trigger = nullptr;
};

}  // namespace vel
