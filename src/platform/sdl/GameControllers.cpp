/*
 * Turns SDL's controller events into pad events. Take routes each one: plugging and unplugging
 * change the list of opened controllers, mapped buttons are translated one for one, and
 * FollowStick reduces stick motion to one of four directions. The direction held and the time of
 * its next step are shared by all controllers; Repeat reads them to send further steps, so it has
 * to be called even when no event arrives.
 */
#include "platform/sdl/GameControllers.h"

#include <cstdlib>
#include <optional>

namespace vel {

namespace {

std::optional<PadButton> PadButtonOf(std::uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::START;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::RIGHT;
    default:
      return std::nullopt;
  }
}

InputEvent PadEvent(PadButton button, bool down) {
  InputEvent event{down ? InputEvent::Kind::PAD_DOWN : InputEvent::Kind::PAD_UP};
  event.pad = button;
  return event;
}

}  // namespace

GameControllers::GameControllers() {
  // Remembered so that the destructor gives back the subsystem only if it did start.
  started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // SDL reports the controllers already plugged in as added, on the first poll.
}

GameControllers::~GameControllers() {
  for (const Opened& o : opened) SDL_GameControllerClose(o.controller);
  if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

GameControllers::Opened* GameControllers::Find(SDL_JoystickID id) {
  for (Opened& o : opened) {
    if (o.id == id) return &o;
  }
  return nullptr;
}

// Takes a device index, which is what SDL's added event carries; the removed, button and axis
// events carry the instance id that Find compares.
void GameControllers::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts repeated opens of one controller, so the extra one is closed again to keep one
  // close per entry.
  if (Find(id)) {
    SDL_GameControllerClose(controller);
    return;
  }
  opened.push_back({controller, id, false});
}

void GameControllers::Close(SDL_JoystickID id, std::vector<InputEvent>& out) {
  Opened* o = Find(id);
  if (!o) return;
  // Losing the controller one plays with stops the run; one never touched goes quietly.
  if (o->usedOnce) out.push_back({InputEvent::Kind::PAD_LOST});
  SDL_GameControllerClose(o->controller);
  std::erase_if(opened, [id](const Opened& each) { return each.id == id; });
  held = false;
}

void GameControllers::FollowStick(SDL_GameController* controller, std::vector<InputEvent>& out) {
  // Both axes are read afresh, since a motion event carries only one. With x at -20000 and y at
  // 17000 the way is LEFT; equal strengths go to the vertical axis.
  const int x = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
  const int y = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
  std::optional<PadButton> way;
  if (std::abs(x) >= DEAD_ZONE || std::abs(y) >= DEAD_ZONE) {
    // The stronger axis wins; SDL's y grows downwards.
    if (std::abs(x) > std::abs(y)) {
      way = x < 0 ? PadButton::LEFT : PadButton::RIGHT;
    } else {
      way = y < 0 ? PadButton::UP : PadButton::DOWN;
    }
  }
  if (!way) {
    if (held) out.push_back(PadEvent(heldWay, false));
    held = false;
    return;
  }
  // Movement within the same direction leaves nextStepMs alone, so it does not restart the repeat
  // delay.
  if (held && *way == heldWay) return;
  if (held) out.push_back(PadEvent(heldWay, false));
  held = true;
  heldWay = *way;
  nextStepMs = SDL_GetTicks() + REPEAT_DELAY_MS;
  out.push_back(PadEvent(heldWay, true));
}

bool GameControllers::Take(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which, out);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Opened* o = Find(event.cbutton.which);
      const std::optional<PadButton> button = PadButtonOf(event.cbutton.button);
      if (!o || !button) return true;
      o->usedOnce = used = true;
      out.push_back(PadEvent(*button, event.type == SDL_CONTROLLERBUTTONDOWN));
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Opened* o = Find(event.caxis.which);
      if (!o) return true;
      // Only motion that yields an event counts as use; a stick drifting inside its dead zone does
      // not.
      const std::size_t before = out.size();
      FollowStick(o->controller, out);
      if (out.size() != before) o->usedOnce = used = true;
      return true;
    }
    default:
      return false;
  }
}

void GameControllers::Repeat(std::uint32_t nowMs, std::vector<InputEvent>& out) {
  // The signed difference stays right when the tick count wraps: at nowMs 5 with nextStepMs
  // 4294967280 it is 21, so the step is due.
  if (!held || static_cast<std::int32_t>(nowMs - nextStepMs) < 0) return;
  nextStepMs = nowMs + REPEAT_EVERY_MS;
  out.push_back(PadEvent(heldWay, true));
}

}  // namespace vel
