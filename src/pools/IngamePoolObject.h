#pragma once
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
