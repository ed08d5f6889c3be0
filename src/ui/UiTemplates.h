#pragma once
#include "platform/SceneObject.h"

namespace vel {

// Builders of the pooled UI objects; each call makes a fresh object tree.
SceneObject& BuildScoreIncreaseTemplate();
SceneObject& BuildSpeechBubbleTemplate();
// The small coin symbol that flies to the coin counter.
SceneObject& BuildCoinSymbol(Transform* parent);

}  // namespace vel
