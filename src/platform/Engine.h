#pragma once
#include <vector>

#include "platform/Device.h"
#include "platform/Event.h"

namespace vel {

// Runs one frame in the fixed order: input, time, updates, trigger contacts,
// network requests, routines, scene loading, tweens, after-frame updates,
// render, end of frame.
class Engine {
 public:
  explicit Engine(Device& device) : device(device) {}
  void Frame();
  bool QuitRequested() const;

  // Longest frame the game is allowed to see, so a stall does not teleport it.
  static constexpr double MAX_FRAME_SECONDS = 0.1;
  static inline Event<> OnEndOfFrame;
  // For what moves the picture on real time by other means than tweens and
  // routines while game time stands, so the frame is drawn.
  static void NoteScreenChanged() { screenChanged = true; }

 private:
  void HandleEvent(const InputEvent& event);
  void AnnounceQuit();
  bool ScreenStill(bool routinesResumed) const;
  static inline bool screenChanged = false;
  Device& device;
  bool quitAnnounced = false;
  std::vector<InputEvent> events;
};

}  // namespace vel
