/*
 * Each enabling starts one routine that waits out the lifetime and then hands the bubble back.
 */
#include "ui/SpeechBubble.h"

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "pools/PoolManager.h"

namespace vel {

void SpeechBubble::OnEnable() {
  if (label && !exclamations.empty())
    label->text = exclamations[Random::Range(0, static_cast<int>(exclamations.size()))];
  StartRoutine(WaitAndReturn());
}

Routine SpeechBubble::WaitAndReturn() {
  co_await WaitSeconds{LIFETIME};
  ReturnToPool();
}

void SpeechBubble::ReturnToPool() {
  // Detached first, so the pool gets a bubble without ties to its former parent.
  Object().SetParent(nullptr, true);
  PoolManager::Instance().ReturnUIObject(UI_OBJECT::SPEECH_BUBBLE, Object());
}

}  // namespace vel
