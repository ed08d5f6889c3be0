#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/Event.h"

namespace vel {

// What a device reports; the engine turns these into the frame's input state.
enum class PadButton { A, B, START, UP, DOWN, LEFT, RIGHT };
// "a", "b", "start", "up", "down", "left", "right"; nothing for another name.
std::optional<PadButton> PadButtonNamed(std::string_view name);

struct InputEvent {
  enum class Kind {
    TOUCH_DOWN,
    TOUCH_MOVE,
    TOUCH_UP,
    BACK_DOWN,
    BACK_UP,
    SUBMIT,    // presses the focused button of a menu
    PREVIOUS,  // steps through a list or a menu's buttons; sideways for left and right
    NEXT,
    FINGER_KEY_DOWN,  // the space bar: the finger in play, a press in a menu
    FINGER_KEY_UP,
    PAD_DOWN,  // a game controller's button, or its stick pushed that way
    PAD_UP,
    PAD_LOST,       // a controller in use was unplugged
    PAUSE_KEY,      // pauses a run, resumes a paused one
    MUTE,           // sound and music off, or back on
    POINTER_MOVED,  // the mouse moved with no button held
    BACKGROUND,
    FOREGROUND,
    QUIT,
    RESIZE
  };
  Kind kind;
  glm::vec2 position{0.0f};      // pixels, origin bottom-left
  int width = 0, height = 0;     // RESIZE
  bool sideways = false;         // PREVIOUS, NEXT: left or right
  PadButton pad = PadButton::A;  // PAD_DOWN, PAD_UP
};

// The finger and the back key as seen by this frame.
class Input {
 public:
  static bool TouchDown() { return touchDown; }
  static bool TouchUp() { return touchUp; }
  static bool Touching() { return touching; }
  static glm::vec2 TouchPosition() { return position; }
  static bool BackKeyUp() { return backUp; }
  static bool SubmitPressed() { return submit; }
  // -1 when the previous entry of a list was asked for this frame, +1 the next, else 0.
  static int StepPressed() { return step; }
  // The same for left and right alone.
  static int SideStepPressed() { return sideStep; }
  static bool PausePressed() { return pause; }
  static bool MutePressed() { return mute; }
  static bool PadLost() { return padLost; }
  // The mouse moved or a touch began: the pointer, not the keys, is in use.
  static bool PointerUsed() { return pointerUsed; }

  // Set by the UI while a menu's buttons take the keys: the space bar and the
  // pad's A then press the focused button instead of touching the screen.
  static inline bool keysPressFocus = false;

  // A device's event as the game takes it: the finger key and the pad's
  // buttons become touches, presses, back, steps or the pause key. One event
  // in, one out, so a real pad and a scripted one go the same way.
  static InputEvent Resolve(const InputEvent& event);
  static void BeginFrame();
  static void Apply(const InputEvent& event);
  static void Reset();

 private:
  static inline bool touchDown = false, touchUp = false, touching = false, backUp = false, submit = false;
  static inline bool pause = false, mute = false, padLost = false, pointerUsed = false;
  // Whether the finger key's press went down as a touch, so that its release does too.
  static inline bool fingerKeyTouching = false;
  static inline int step = 0, sideStep = 0;
  static inline glm::vec2 position{0.0f};
};

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

// Reports a finger entering its screen area and leaving it (lifted or moved
// out). Recognisers are asked in order of priority, highest first.
class TouchRecognizer {
 public:
  TouchRecognizer(ScreenRect area, int priority);
  ~TouchRecognizer();
  TouchRecognizer(const TouchRecognizer&) = delete;
  TouchRecognizer& operator=(const TouchRecognizer&) = delete;

  ScreenRect area;
  int priority;
  std::function<void()> onTouchEntered;
  std::function<void()> onTouchExited;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Forgets a touch in progress without reporting it.
  void Reset() { tracking = false; }
  bool Tracking() const { return tracking; }

  static void Dispatch(const InputEvent& event);

 private:
  bool enabled = true;
  bool tracking = false;
  static inline std::vector<TouchRecognizer*> all;
};

// The app's life cycle as the device reports it.
struct Application {
  static inline Event<bool> OnPause;  // true: went to the background
  // Raised once, at the end of the frame in which quitting was asked for.
  static inline Event<> OnQuit;
  static inline bool quitRequested = false;
  static void Quit() { quitRequested = true; }
  // Folder for files that outlive the app (saves, the share picture).
  static inline std::string persistentDataPath;
  static inline std::string identifier;  // the package identifier
  // Frames a second a window holds to at most; zero or below: as fast as it draws.
  static inline int targetFrameRate = -1;
};

struct Screen {
  static inline int width = 540;
  static inline int height = 960;
  static inline bool neverSleep = false;
  static inline Event<> OnResized;
};

}  // namespace vel
