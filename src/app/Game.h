#pragma once
#include "app/CommandLine.h"
#include "platform/Device.h"
#include "platform/Engine.h"

namespace vel {

// The whole game on one device: boots the loading scene and steps frames.
class Game {
 public:
  Game(const Options& options, Device& device);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Frame();
  bool QuitRequested() const { return engine.QuitRequested(); }

 private:
  Engine engine;
};

}  // namespace vel
