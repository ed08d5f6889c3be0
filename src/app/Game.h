#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/os/DesktopMotionWatch.h"

namespace vel {

// What a game needs to start, whoever starts it: the program or a test.
struct GameSettings {
  std::uint64_t seed = 1;
  bool mute = false;
  std::string dataDir;
  // The cross-promotion service instead of the build setting's.
  std::optional<std::string> crosspromoUrl;
  // The games service refuses every sign-in.
  bool gamesServiceOffline = false;
  // A quality level held for this run alone: none is measured or saved.
  std::optional<int> qualityLevel;
  // The colour-blind-safe street and reduced motion, held on for this run alone.
  bool colourSafe = false;
  bool reducedMotion = false;
  // Ask the desktop whether it animates; runs that must look the same everywhere do not.
  bool askDesktopForMotion = false;
};

// The whole game on one device: boots the loading scene and steps frames.
class Game {
 public:
  Game(const GameSettings& settings, Device& device);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Frame();
  bool QuitRequested() const { return engine.QuitRequested(); }

 private:
  Engine engine;
  std::unique_ptr<DesktopMotionWatch> desktopMotion;
};

}  // namespace vel
