#pragma once
#include <SDL.h>

namespace vel {

// Whether an X11 window is wholly covered by others, which SDL does not tell:
// the window is asked for the display's visibility events, which then come
// as SDL's window-manager events. A compositing desktop never reports a
// window covered, and other video drivers report nothing, so it reads as
// uncovered there.
class WindowVisibility {
 public:
  // Starts listening where the window is on X11.
  void Watch(SDL_Window* window);
  // Follows one event; true when it said the window was covered or uncovered.
  bool Follow(const SDL_Event& event);
  bool Covered() const { return covered; }

 private:
  bool watching = false;
  bool covered = false;
};

}  // namespace vel
