/*
 * Pushes hand-made SDL events into the queue and checks which game input the device makes of them.
 * Small builders fill in the events, and tables of cases pair what is sent with what should come
 * out. The shared fixture empties the queue before each test, then ExpectMapped pushes a case's
 * events, polls once and compares the results in order. Two suites run this on different windows:
 * one that the game's area fills, and a wide one where the area is only the middle strip.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlDevice.h"

namespace vel {
namespace {

using K = InputEvent::Kind;

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  // 0 is an ordinary mouse; SDL marks the mouse events it makes out of touches with
  // SDL_TOUCH_MOUSEID instead.
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  // SDL sets this to nonzero on the further key-downs sent while a key is held.
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}

SDL_Event Finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels like the
  // mouse's.
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

struct Expected {
  K kind;
  float x = -1, y = -1;  // checked when not negative
};

struct InputCase {
  const char* name;
  std::vector<SDL_Event> sent;
  std::vector<Expected> expected;
};

// The window's own events as the device turns them into the game's input, in
// an offscreen window (y counts from the bottom in the game).
class WindowInputTest : public ::testing::TestWithParam<InputCase> {
 protected:
  static void Open(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Result<std::unique_ptr<SdlDevice>> opened =
        SdlDevice::Open({width, height, false, "input test", 1.0 / 60.0});
    if (opened.Ok()) {
      // One device serves the whole suite, so it is kept as a raw static pointer that
      // TearDownTestSuite deletes. On failure the reason is stored instead, and SetUp skips each
      // test with it.
      device = std::move(opened).Value().release();
    } else {
      openError = opened.Reason();
    }
  }
  static void TearDownTestSuite() {
    delete device;
    // The pointer belongs to the base class and is shared by the derived suites, so it is cleared:
    // a later suite whose Open fails must find null, not a deleted device.
    device = nullptr;
  }

  void SetUp() override {
    if (!device) GTEST_SKIP() << "no offscreen window here: " << openError;
    std::vector<InputEvent> drained;
    // Anything left in the queue would be counted among a case's own events and break the exact
    // count in ExpectMapped.
    device->PollEvents(drained);  // the first frame's size and the window's own show/focus events
  }

  void ExpectMapped(const InputCase& c) {
    // Each event is copied because SDL_PushEvent takes a non-const pointer. It returns 1 when
    // queued, 0 when filtered out and a negative number on error.
    for (SDL_Event e : c.sent) ASSERT_EQ(1, SDL_PushEvent(&e)) << SDL_GetError();
    std::vector<InputEvent> events;
    device->PollEvents(events);
    // An exact count is what proves that ignored events yield nothing; it also stops the test
    // before the loop could index past the shorter list.
    ASSERT_EQ(c.expected.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(c.expected[i].kind, events[i].kind) << "event " << i;
      // x alone decides whether the position is checked, so a case that gives x must give y too.
      if (c.expected[i].x >= 0) {
        EXPECT_NEAR(c.expected[i].x, events[i].position.x, 0.5f) << "event " << i;
        EXPECT_NEAR(c.expected[i].y, events[i].position.y, 0.5f) << "event " << i;
      }
    }
  }

  static inline SdlDevice* device = nullptr;
  static inline std::string openError;
};

// A 540 x 960 window: the game's area is all of it.
class SdlDeviceInputTest : public WindowInputTest {
 protected:
  static void SetUpTestSuite() { Open(540, 960); }
};

TEST_P(SdlDeviceInputTest, MapsWindowEventsToTheGamesInput) { ExpectMapped(GetParam()); }

// Positions flip from SDL's top-left origin to the game's bottom-left one: a click at y 200 in the
// 960 high window is 960 - 200 = 760. A finger at 0.5, 0.25 is 270, 960 - 240 = 720. Names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SdlDeviceInputTest,
    ::testing::Values(
        InputCase{"LeftButtonIsTheFinger",
                  {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200),
                   MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200)},
                  {{K::TOUCH_DOWN, 100, 760}, {K::TOUCH_UP, 100, 760}}},
        InputCase{"OtherButtonsAreIgnored",
                  {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10),
                   MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 10, 10)},
                  {}},
        InputCase{"SpaceIsTheFingerKeyWithoutRepeats",
                  {Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYDOWN, SDLK_SPACE, 1), Key(SDL_KEYUP, SDLK_SPACE)},
                  {{K::FINGER_KEY_DOWN}, {K::FINGER_KEY_UP}}},
        InputCase{"ArrowsAndTabStepOnPressOnly",
                  {Key(SDL_KEYDOWN, SDLK_UP), Key(SDL_KEYUP, SDLK_UP), Key(SDL_KEYDOWN, SDLK_DOWN),
                   Key(SDL_KEYDOWN, SDLK_LEFT), Key(SDL_KEYDOWN, SDLK_RIGHT), Key(SDL_KEYDOWN, SDLK_TAB)},
                  {{K::PREVIOUS}, {K::NEXT}, {K::PREVIOUS}, {K::NEXT}, {K::NEXT}}},
        InputCase{"MMutesOncePerPress",
                  {Key(SDL_KEYDOWN, SDLK_m), Key(SDL_KEYDOWN, SDLK_m, 1), Key(SDL_KEYUP, SDLK_m)},
                  {{K::MUTE}}},
        InputCase{
            "EscapeAndBackspaceAreTheBackButton",
            {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_BACKSPACE),
             Key(SDL_KEYUP, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_a)},
            {{K::BACK_DOWN}, {K::BACK_UP}, {K::BACK_DOWN}, {K::BACK_UP}}},
        InputCase{"TouchesArriveInWindowPixels",
                  {Finger(SDL_FINGERDOWN, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 0.25f, 0.5f),
                   Finger(SDL_FINGERUP, 0.25f, 0.5f)},
                  {{K::TOUCH_DOWN, 270, 720}, {K::TOUCH_MOVE, 135, 480}, {K::TOUCH_UP, 135, 480}}},
        InputCase{"LosingFocusOrMinimisingIsOneTripToTheBackground",
                  {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
                   Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
                  {{K::BACKGROUND}, {K::FOREGROUND}}},
        InputCase{"EnterPressesTheMainButtonOncePerPress",
                  {Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYDOWN, SDLK_RETURN, 1),
                   Key(SDL_KEYUP, SDLK_RETURN), Key(SDL_KEYDOWN, SDLK_KP_ENTER)},
                  {{K::SUBMIT}, {K::SUBMIT}}},
        InputCase{"ClosingTheWindowQuits", {Quit()}, {{K::QUIT}}}),
    [](const ::testing::TestParamInfo<InputCase>& param) { return std::string(param.param.name); });

// A 960 x 540 window: the game shows in the 304 x 540 area from x 328, and
// what happens beside it is not the game's.
class WideWindowInputTest : public WindowInputTest {
 protected:
  static void SetUpTestSuite() { Open(960, 540); }
};

TEST_P(WideWindowInputTest, MeasuresInputInTheGamesAreaAndDropsWhatIsBesideIt) { ExpectMapped(GetParam()); }

TEST_F(WideWindowInputTest, TheGamesScreenIsThePortraitArea) {
  // The event's own size fields stay zero, so the 304 x 540 expected below has to come from the
  // device, not from the event.
  SDL_Event shown = Window(SDL_WINDOWEVENT_SIZE_CHANGED);
  ASSERT_EQ(1, SDL_PushEvent(&shown));
  std::vector<InputEvent> events;
  device->PollEvents(events);
  ASSERT_FALSE(events.empty());
  // Only the last event is checked, as the poll may bring others before it.
  EXPECT_EQ(K::RESIZE, events.back().kind);
  EXPECT_EQ(304, events.back().width);
  EXPECT_EQ(540, events.back().height);
}

// x is measured from the area's left edge: 400 - 328 = 72, and y is 540 - 140 = 400. The area ends
// at 328 + 304 = 632, so a press at 100 or 700 is dropped, and so is the release at 400 that
// follows the press at 700. A press inside keeps its release wherever that happens: 900 - 328 =
// 572, beyond the area's width. Fingers at 0.1 land on x 96 and are dropped; at 0.5 they give 480
// - 328 = 152.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WideWindowInputTest,
    ::testing::Values(InputCase{"AClickInTheAreaIsMeasuredFromItsCorner",
                                {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 140),
                                 MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 140)},
                                {{K::TOUCH_DOWN, 72, 400}, {K::TOUCH_UP, 72, 400}}},
                      InputCase{"AClickOnEitherSideIsDropped",
                                {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200),
                                 MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200),
                                 MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 200),
                                 MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 200)},
                                {}},
                      InputCase{"ATouchThatLeavesTheAreaStillEnds",
                                {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 140),
                                 MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 900, 140)},
                                {{K::TOUCH_DOWN, 72, 400}, {K::TOUCH_UP, 572, 400}}},
                      InputCase{"FingersBesideTheAreaAreDropped",
                                {Finger(SDL_FINGERDOWN, 0.1f, 0.5f), Finger(SDL_FINGERUP, 0.1f, 0.5f),
                                 Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Finger(SDL_FINGERUP, 0.5f, 0.5f)},
                                {{K::TOUCH_DOWN, 152, 270}, {K::TOUCH_UP, 152, 270}}},
                      InputCase{"AMouseMovedOffTheButtonsIsThePointerInUse",
                                {MouseMotion(400, 140)},
                                {{K::POINTER_MOVED}}}),
    [](const ::testing::TestParamInfo<InputCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vel
