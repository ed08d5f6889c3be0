#pragma once
#include <string_view>

#include <glm/vec2.hpp>

#include "ui/WatchButton.h"

namespace vel {

class SceneObject;
class UIManager;

// A Watch button under parent that shows only when its run was kept, bound to handler; with no
// caption key it shows its icon alone.
void BuildWatchButton(UIManager& ui, SceneObject& parent, const char* handler, void (UIManager::*operation)(),
                      WatchButton::Run run, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                      std::string_view captionKey);

}  // namespace vel
