#pragma once

#include "app/replay/ReplayPlayback.h"
#include "platform/Input.h"

namespace vel {

class Image;
class RectTransform;
class Text;

// A replay in a window as a player watches it: a tap or Escape skips what is
// left of it (not the click that brought the window to the front), the right arrow or the 2× button in the
// top corner plays it at twice the speed and back. The button is drawn over the game, which never sees the
// viewer's input.
class ReplayViewer {
 public:
  // Once the game is started, so the button goes into the scene the run plays in.
  explicit ReplayViewer(ReplayPlayback& playback);
  ~ReplayViewer();
  ReplayViewer(const ReplayViewer&) = delete;
  ReplayViewer& operator=(const ReplayViewer&) = delete;

  // The player asked to skip the rest.
  bool SkipAsked() const { return skipAsked; }

 private:
  void OnInput(const InputEvent& event);
  void ToggleSpeed();
  void ShowSpeed();
  void BuildButton();

  ReplayPlayback& playback;
  RectTransform* button = nullptr;
  Image* face = nullptr;
  Text* caption = nullptr;
  bool skipAsked = false;
  long foregroundFrame = -1000;
};

}  // namespace vel
