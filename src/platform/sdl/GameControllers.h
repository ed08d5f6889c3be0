#pragma once
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Input.h"

namespace vel {

// The game controllers plugged in, opened as SDL finds them (those there at
// start and those plugged in later), and their buttons and left stick as the
// game's pad events. The stick steps once past its dead zone and again while
// held, as a key's auto-repeat does.
class GameControllers {
 public:
  GameControllers();
  ~GameControllers();
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;

  // True when the event was a controller's; its pad events go to out.
  bool Take(const SDL_Event& event, std::vector<InputEvent>& out);
  // The held stick's repeated steps, at the given SDL tick.
  void Repeat(std::uint32_t nowMs, std::vector<InputEvent>& out);
  // A controller's button or stick was used since the last ask.
  bool TakeUsed() { return std::exchange(used, false); }

  static constexpr int DEAD_ZONE = 16000;  // of 32767
  static constexpr std::uint32_t REPEAT_DELAY_MS = 400, REPEAT_EVERY_MS = 150;

 private:
  struct Opened {
    SDL_GameController* controller;
    SDL_JoystickID id;
    bool usedOnce;
  };
  bool started = false;
  bool used = false;
  std::vector<Opened> opened;
  // The stick: which way it points (none: held is false) and when it steps next.
  bool held = false;
  PadButton heldWay = PadButton::UP;
  std::uint32_t nextStepMs = 0;

  void Open(int deviceIndex);
  void Close(SDL_JoystickID id, std::vector<InputEvent>& out);
  void FollowStick(SDL_GameController* controller, std::vector<InputEvent>& out);
  Opened* Find(SDL_JoystickID id);
};

}  // namespace vel
