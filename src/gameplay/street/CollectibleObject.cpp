#include "gameplay/street/CollectibleObject.h"

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"

namespace vel {

namespace {
constexpr float COIN_BOUNCE_INTERVAL = 2.0f;
constexpr float COIN_BOUNCE_HEIGHT = 1.3f;
constexpr float COIN_BOUNCE_TIME = 0.3f;
constexpr float SPIN_TIME = 1.5f;

void BounceCoin(SceneObject& model);

// The hop callback holds the model alone: that is all a hop reads, and it
// touches the model anyway.
void BookHop(SceneObject& model) {
  Tweens::DelayedCall(&model, COIN_BOUNCE_INTERVAL, [&model] { BounceCoin(model); });
}

// One hop with a flip; it books the next one, so the coin hops every 2 s.
void BounceCoin(SceneObject& model) {
  Tweens::MoveLocalAxis(model, 1, COIN_BOUNCE_HEIGHT, COIN_BOUNCE_TIME)
      .SetEase(Ease::IN_OUT_QUAD)
      .SetLoopPingPong(1)
      .SetOnlyLooks();
  Tweens::RotateBy(model, {Random::Sign() * 360.0f, 0, 0}, 2 * COIN_BOUNCE_TIME)
      .SetEase(Ease::IN_OUT_QUAD)
      .SetOnlyLooks();
  BookHop(model);
}
}  // namespace

void CollectibleObject::Awake() {
  if (!collectibleTransform) collectibleTransform = &GetTransform();
}

void CollectibleObject::Activate() {
  active = true;
  if (!collectibleModelTransform) return;
  // The model comes to rest without tweens: ReturnToPool stops them, and a new pickup has none.
  SceneObject& model = collectibleModelTransform->Object();
  if (ingameObject == INGAME_OBJECT::COLLECTIBLE_COIN) {
    collectibleModelTransform->SetLocalEulerAngles({90, 0, 0});
    collectibleModelTransform->localPosition = {0, 0.1f, 0};
    BookHop(model);
  } else {
    Tweens::RotateBy(model, {0, Random::Sign() * 360.0f, 0}, SPIN_TIME)
        .SetEase(Ease::IN_OUT_SINE)
        .SetLoopPingPong(-1)
        .SetOnlyLooks();
  }
}

void CollectibleObject::ReturnToPool() {
  if (collectibleModelTransform) {
    Tweens::Cancel(collectibleModelTransform->Object());
    collectibleModelTransform->localRotation = {1, 0, 0, 0};
    collectibleModelTransform->localPosition = glm::vec3(0.0f);
  }
  LeaveLane(*collectibleTransform);
}

}  // namespace vel
