#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Input.h"

namespace vel {
namespace {

using K = InputEvent::Kind;

struct Press {
  InputEvent event;
  bool inMenu;  // whether a menu's buttons take the keys at that moment
  K becomes;
};

InputEvent Pad(K kind, PadButton button) {
  InputEvent event{kind};
  event.pad = button;
  return event;
}

class InputResolveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    std::swap(Screen::width, width);
    std::swap(Screen::height, height);
  }
  void TearDown() override {
    Input::Reset();
    std::swap(Screen::width, width);
    std::swap(Screen::height, height);
  }
  int width = 300, height = 600;
  static void Expect(const std::vector<Press>& presses) {
    for (std::size_t i = 0; i < presses.size(); ++i) {
      Input::keysPressFocus = presses[i].inMenu;
      const InputEvent out = Input::Resolve(presses[i].event);
      EXPECT_EQ(presses[i].becomes, out.kind) << "press " << i;
      if (out.kind == K::TOUCH_DOWN || out.kind == K::TOUCH_UP) {
        EXPECT_EQ(150.0f, out.position.x) << "press " << i;
        EXPECT_EQ(300.0f, out.position.y) << "press " << i;
      }
    }
  }
};

// The finger key and A touch the screen's centre in play and press in a menu;
// a release goes the way its press went, even when a menu opened or closed
// between them, so no touch is left down and none ends that never began.
TEST_F(InputResolveTest, TheFingerKeyAndAReleaseTheWayTheyPressed) {
  Expect({{{K::FINGER_KEY_DOWN}, false, K::TOUCH_DOWN},
          {{K::FINGER_KEY_UP}, true, K::TOUCH_UP},
          {{K::FINGER_KEY_DOWN}, true, K::SUBMIT},
          {{K::FINGER_KEY_UP}, false, K::FINGER_KEY_UP},
          {Pad(K::PAD_DOWN, PadButton::A), false, K::TOUCH_DOWN},
          {Pad(K::PAD_UP, PadButton::A), false, K::TOUCH_UP},
          {Pad(K::PAD_DOWN, PadButton::A), true, K::SUBMIT},
          {Pad(K::PAD_UP, PadButton::A), true, K::FINGER_KEY_UP}});
}

// B is the back key, Start the pause key, the d-pad steps on its press only,
// left and right sideways.
TEST_F(InputResolveTest, ThePadsOtherButtonsAreBackPauseAndSteps) {
  Expect({{Pad(K::PAD_DOWN, PadButton::B), true, K::BACK_DOWN},
          {Pad(K::PAD_UP, PadButton::B), true, K::BACK_UP},
          {Pad(K::PAD_DOWN, PadButton::START), false, K::PAUSE_KEY},
          {Pad(K::PAD_UP, PadButton::START), false, K::PAD_UP},
          {Pad(K::PAD_DOWN, PadButton::UP), true, K::PREVIOUS},
          {Pad(K::PAD_UP, PadButton::UP), true, K::PAD_UP},
          {Pad(K::PAD_DOWN, PadButton::RIGHT), true, K::NEXT}});
  EXPECT_TRUE(Input::Resolve(Pad(K::PAD_DOWN, PadButton::LEFT)).sideways);
  EXPECT_FALSE(Input::Resolve(Pad(K::PAD_DOWN, PadButton::DOWN)).sideways);
}

TEST(PadButtonNamedTest, KnowsTheScriptsNamesAndNoOthers) {
  EXPECT_EQ(PadButton::START, PadButtonNamed("start"));
  EXPECT_EQ(PadButton::LEFT, PadButtonNamed("left"));
  EXPECT_FALSE(PadButtonNamed("A").has_value());
  EXPECT_FALSE(PadButtonNamed("").has_value());
}

}  // namespace
}  // namespace vel
