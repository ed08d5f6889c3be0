#include "scenes/WatchButtonLayout.h"

#include "scenes/UiLook.h"
#include "ui/IconGlyphs.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

using namespace ui_look;

void BuildWatchButton(UIManager& ui, SceneObject& parent, const char* handler, void (UIManager::*operation)(),
                      WatchButton::Run run, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                      std::string_view captionKey) {
  // The holder stays on so the watcher hears its menu open; the button under it comes and goes.
  RectTransform& holder = ui_build::MakeRect("Watch", parent, anchor, anchor, CENTRE, position, size);
  Button& button = MakeButton(holder.Object(), handler, CENTRE, {0, 0}, size, SECONDARY, icons::ICON_REPLAY,
                              captionKey, 48);
  ui_build::Bind(button, ui, operation);
  auto& watcher = holder.Object().AddComponent<WatchButton>();
  watcher.button = &button.Object();
  watcher.run = run;
  button.Object().SetActive(false);
}

}  // namespace vel
