/*
 * Feeds SDL's virtual joysticks through GameControllers and checks the input events that come out.
 * VirtualPad sets buttons and axes on a made-up device, and the fixture's Poll has SDL turn those
 * settings into events, hands each to GameControllers::Take and returns the result. A setting
 * therefore has no effect until the next Poll, and two settings without a Poll between them are
 * seen only as their final state.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/sdl/GameControllers.h"

namespace vel {
namespace {

using K = InputEvent::Kind;

// A controller SDL makes up, plugged in and out as a real one is.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // One axis and one button for each that SDL's controller layout names, so Button and Stick can
    // use SDL's enum values as indexes.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    // Attaching gives a negative index on failure; joystick then stays null, and Plugged tells the
    // test so.
    if (deviceIndex >= 0) joystick = SDL_JoystickOpen(deviceIndex);
  }
  ~VirtualPad() { Unplug(); }
  bool Plugged() const { return joystick != nullptr; }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
  }
  void Stick(int x, int y) {
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
  }
  void Unplug() {
    // Lets a test unplug the pad itself and the destructor run afterwards without closing it
    // twice.
    if (!joystick) return;
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(deviceIndex);
    joystick = nullptr;
  }

 private:
  int deviceIndex = -1;
  SDL_Joystick* joystick = nullptr;
};

class GameControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // There is no focused window here, and without this hint SDL drops joystick input that arrives
    // in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(0, SDL_Init(SDL_INIT_EVENTS)) << SDL_GetError();
    controllers = std::make_unique<GameControllers>();
  }
  void TearDown() override {
    // The controllers must go while SDL is still running, so they are released before SDL_Quit.
    controllers.reset();
    SDL_Quit();
  }
  // What the controllers make of SDL's events so far.
  std::vector<InputEvent> Poll() {
    SDL_JoystickUpdate();
    std::vector<InputEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) controllers->Take(e, out);
    return out;
  }
  static std::vector<K> Kinds(const std::vector<InputEvent>& events) {
    std::vector<K> kinds;
    for (const InputEvent& e : events) kinds.push_back(e.kind);
    return kinds;
  }
  std::unique_ptr<GameControllers> controllers;
};

// Plugged in while the game runs, the pad works at once: each button in the
// game's names, the stick only past its dead zone.
TEST_F(GameControllersTest, APadPluggedInMidGameReportsItsButtonsAndStick) {
  // Clears whatever starting up has queued. The Poll after plugging in likewise takes the arrival,
  // so the lists below hold button events alone.
  Poll();
  VirtualPad pad;
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  Poll();
  struct Case {
    SDL_GameControllerButton button;
    PadButton pad;
  };
  for (const Case c :
       {Case{SDL_CONTROLLER_BUTTON_A, PadButton::A}, Case{SDL_CONTROLLER_BUTTON_B, PadButton::B},
        Case{SDL_CONTROLLER_BUTTON_START, PadButton::START},
        Case{SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::UP},
        Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::LEFT}}) {
    pad.Button(c.button, true);
    // The press is polled before the release is set; otherwise the button would be up again by the
    // next update and no event would come.
    std::vector<InputEvent> events = Poll();
    pad.Button(c.button, false);
    for (const InputEvent& e : Poll()) events.push_back(e);
    ASSERT_EQ((std::vector<K>{K::PAD_DOWN, K::PAD_UP}), Kinds(events));
    EXPECT_EQ(c.pad, events[0].pad);
    EXPECT_EQ(c.pad, events[1].pad);
  }
  EXPECT_TRUE(controllers->TakeUsed());
  pad.Stick(GameControllers::DEAD_ZONE / 2, 0);
  EXPECT_TRUE(Poll().empty()) << "inside the dead zone";
  // SDL's vertical axis grows downwards, so a large positive y is expected as DOWN.
  pad.Stick(0, 30000);
  std::vector<InputEvent> events = Poll();
  ASSERT_EQ(std::vector<K>{K::PAD_DOWN}, Kinds(events));
  EXPECT_EQ(PadButton::DOWN, events[0].pad);
  std::vector<InputEvent> repeats;
  // Passing in a time just beyond the delay stands in for waiting it out.
  controllers->Repeat(SDL_GetTicks() + GameControllers::REPEAT_DELAY_MS + 1, repeats);
  EXPECT_EQ(std::vector<K>{K::PAD_DOWN}, Kinds(repeats)) << "held, it steps again";
  pad.Stick(0, 0);
  // Back at the centre, the stick releases the direction it held, as a button would.
  EXPECT_EQ(std::vector<K>{K::PAD_UP}, Kinds(Poll()));
}

// Unplugged after use, the pad says it is lost; one never touched goes quietly.
TEST_F(GameControllersTest, APadUnpluggedAfterUseIsLost) {
  for (const bool used : {false, true}) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    Poll();
    if (used) {
      pad.Button(SDL_CONTROLLER_BUTTON_A, true);
      Poll();
    }
    pad.Unplug();
    const std::vector<K> kinds = Kinds(Poll());
    // Only the presence of PAD_LOST is compared, so other events may come with the unplugging.
    EXPECT_EQ(used, std::find(kinds.begin(), kinds.end(), K::PAD_LOST) != kinds.end()) << "used " << used;
  }
}

}  // namespace
}  // namespace vel
