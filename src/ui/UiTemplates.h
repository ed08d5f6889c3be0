#pragma once
#include "platform/SceneObject.h"

namespace vel {

// Builders of the pooled UI objects; each call makes a fresh object tree.
SceneObject& BuildScoreIncreaseTemplate();
SceneObject& BuildSpeechBubbleTemplate();

}  // namespace vel
