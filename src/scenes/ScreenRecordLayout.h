#pragma once

namespace vel {

class SceneObject;
class UIManager;

// The screen-record button under the pause menu's window, the menu it opens
// and the recording dot over the play, on the main canvas.
void BuildScreenRecordMenu(UIManager& ui, SceneObject& canvas);

}  // namespace vel
