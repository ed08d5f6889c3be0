#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Result.h"
#include "platform/sdl/Renderer.h"

namespace vel {

struct WindowOptions {
  // Zero: the largest portrait window the display's usable area holds.
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  std::string title = "Vellorin";
  // Game seconds per frame when above zero, so frame N always shows the same
  // moment (screenshots); zero measures real time.
  double fixedFrameSeconds = 0;
  // Holds real-time frames to the application's target rate; off where they
  // are measured. Fixed steps are never paced.
  bool paced = true;
  // Where the window's size, place and full screen are kept between games:
  // read when it opens (and used while they still fit a display), written
  // when it closes. Empty: neither, as for runs that ask for a size.
  std::string memoryFile = {};
};

// The real device: an SDL2 window with an OpenGL 3.3 core context. The game's
// screen is the window's portrait area (all of a portrait window, the middle
// of a wider one, with the sides filled): its size is the screen size the
// engine sees and input is measured from its corner. The left mouse button,
// touch and the space bar are the finger, and touches beside the area are
// dropped; Escape and Backspace are the back button; Enter presses the visible
// menu's main button; F11 and Alt+Enter switch full screen (the desktop's own
// size) on and off and never reach the game; losing focus or minimising sends the app to the
// background; closing the window quits. A hidden window draws nothing and an
// unchanging one redraws only now and then; both wake a few times a second
// to read input and keep the clock.
class SdlDevice : public Device {
 public:
  // The device with its window, or why no window can be opened.
  static Result<std::unique_ptr<SdlDevice>> Open(const WindowOptions& options);
  ~SdlDevice() override;

  void WaitForNextFrame() override;
  void PollEvents(std::vector<InputEvent>& events) override;
  double FrameSeconds() override;
  void SetScreenStill(bool still) override;
  // Draws and shows the frame, unless the window cannot be seen or the
  // picture has not changed (it is still drawn now and then, and whenever the
  // window was uncovered or a capture is asked for).
  void Render() override;
  bool IsHeadless() const override { return false; }
  // The sound card through OpenAL, opened on first use; when it cannot be
  // opened, says so once on standard error and hands out a silent stand-in.
  AudioBackend* Audio() override;

  // Captures the next rendered frame into a PNG file.
  void CaptureNextFrame(std::string path) { capturePath = std::move(path); }
  bool LastCaptureSucceeded() const { return captureOk; }
  // Hears every frame drawn, as RGBA rows from the bottom of the whole
  // window; while it is set, every frame is drawn, still or hidden.
  std::function<void(std::span<const unsigned char>)> onFrameDrawn;
  // The size the last frame's world was drawn at, below the window's own at
  // a lower resolution scale.
  PixelSize WorldSize() const;
  // Frames drawn and shown since the window opened.
  long FramesShown() const { return framesShown; }
  // Asks the loop to quit, as closing the window does (signals use it).
  void RequestQuit() { quitPending = true; }

 private:
  SdlDevice() = default;
  struct Impl;
  std::unique_ptr<Impl> impl;
  std::unique_ptr<AudioBackend> audio;
  std::string capturePath;
  std::vector<unsigned char> framePixels;
  bool captureOk = false;
  bool quitPending = false;
  long framesShown = 0;
};

}  // namespace vel
