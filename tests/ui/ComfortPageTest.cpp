#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "MenuFixture.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "services/AudioManager.h"
#include "services/MotionPreference.h"
#include "ui/Slider.h"
#include "ui/focus/MenuFocus.h"

namespace vel::test {
namespace {

// The settings window open on its page of the volumes and the comfort switches.
class ComfortPageTest : public MenuFixture {
 public:
  void OpenPage() {
    ASSERT_TRUE(Press("MainMenuSettingsClicked"));
    Seconds(0.5);
    ASSERT_TRUE(Press("SettingsMenuComfortClicked"));
    ASSERT_TRUE(Shows(Ui().settings.comfort.page));
  }
  // A screen point on a slider's bar, at a share of its length (below 0 or above 1 is off its ends).
  static glm::vec2 PointOn(const Slider& slider, float share) {
    const float scale = slider.track->GetCanvas()->scaleFactor;
    const float width = slider.track->Rect().width * scale;
    const glm::vec2 centre = CanvasPointer::ScreenCentreOf(*slider.track);
    return {centre.x + (share - 0.5f) * width, centre.y};
  }
  void Drag(const Slider& slider, float fromShare, float toShare) {
    const glm::vec2 from = PointOn(slider, fromShare);
    const glm::vec2 to = PointOn(slider, toShare);
    device.TouchDown(from.x, from.y);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
      const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / 5.0f);
      device.Push({InputEvent::Kind::TOUCH_MOVE, at});
      Frames(1);
    }
    device.TouchUp(to.x, to.y);
    Frames(1);
  }
  void Key(InputEvent::Kind kind, bool sideways = false) {
    InputEvent event{kind};
    event.sideways = sideways;
    device.Push(event);
    Frames(1);
  }
  static ComfortPage& Page() { return Ui().settings.comfort; }
};

TEST_F(ComfortPageTest, TheMouseOpensThePageAndItsBackButtonOrTheBackKeyLeavesIt) {
  OpenPage();
  EXPECT_FALSE(Shows(Ui().settings.mainPage));
  ASSERT_TRUE(Press("SettingsMenuComfortBackClicked"));
  EXPECT_TRUE(Shows(Ui().settings.mainPage));
  EXPECT_FALSE(Shows(Page().page));
  ASSERT_TRUE(Press("SettingsMenuComfortClicked"));
  Back();
  EXPECT_TRUE(Shows(Ui().settings.mainPage)) << "the back key goes back one page";
  EXPECT_EQ(GAMESTATE::SETTINGS_MENU, State());
  Back();
  Seconds(0.5);
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
}

// Tab walks the window's buttons to the page's button and Enter opens it;
// Escape comes back.
TEST_F(ComfortPageTest, TheKeysReachThePageAndLeaveIt) {
  ASSERT_TRUE(Press("MainMenuSettingsClicked"));
  Seconds(0.5);
  bool reached = false;
  for (int i = 0; i < 20 && !reached; ++i) {
    Key(InputEvent::Kind::NEXT);
    const Button* focused = Ui().focus.Focused();
    reached = focused && focused->handler == "SettingsMenuComfortClicked";
  }
  ASSERT_TRUE(reached);
  Key(InputEvent::Kind::SUBMIT);
  EXPECT_TRUE(Shows(Page().page));
  // On a slider, left and right step its value and leave the focus where it is.
  reached = false;
  for (int i = 0; i < 10 && !reached; ++i) {
    Key(InputEvent::Kind::NEXT);
    const Button* focused = Ui().focus.Focused();
    reached = focused && focused->handler == "SettingsMenuSoundVolume";
  }
  ASSERT_TRUE(reached);
  const int before = Page().soundSlider->Value();
  Key(InputEvent::Kind::PREVIOUS, true);
  Key(InputEvent::Kind::PREVIOUS, true);
  EXPECT_EQ(before - 2 * Slider::STEP, Page().soundSlider->Value());
  EXPECT_EQ(before - 2 * Slider::STEP, DataManager::Instance().GetSettingsSoundVolume());
  Key(InputEvent::Kind::NEXT, true);
  EXPECT_EQ(before - Slider::STEP, Page().soundSlider->Value());
  EXPECT_EQ("SettingsMenuSoundVolume", Ui().focus.Focused()->handler);
  Back();
  EXPECT_TRUE(Shows(Ui().settings.mainPage));
}

struct LeaveCase {
  const char* name;
  std::function<void(ComfortPageTest&)> leave;
};

class ComfortPageFocusTest : public ComfortPageTest, public ::testing::WithParamInterface<LeaveCase> {};

// Opened with the keys, the page's focus starts on its first control, and
// going back puts it on the button that opened the page, not the window's
// close button.
TEST_P(ComfortPageFocusTest, TheKeysStartOnTheFirstSliderAndComeBackToTheOpener) {
  ASSERT_TRUE(Press("MainMenuSettingsClicked"));
  Seconds(0.5);
  for (int i = 0; i < 20 && Ui().focus.Focused()->handler != "SettingsMenuComfortClicked"; ++i)
    Key(InputEvent::Kind::NEXT);
  ASSERT_EQ("SettingsMenuComfortClicked", Ui().focus.Focused()->handler);
  Key(InputEvent::Kind::SUBMIT);
  Frames(1);
  ASSERT_TRUE(Shows(Page().page));
  EXPECT_EQ("SettingsMenuMusicVolume", Ui().focus.Focused()->handler);
  GetParam().leave(*this);
  Frames(1);
  ASSERT_TRUE(Shows(Ui().settings.mainPage));
  EXPECT_EQ("SettingsMenuComfortClicked", Ui().focus.Focused()->handler);
}

INSTANTIATE_TEST_SUITE_P(Ways, ComfortPageFocusTest,
                         ::testing::Values(LeaveCase{"TheBackKey",
                                                     [](ComfortPageTest& page) { page.Back(); }},
                                           LeaveCase{"ThePagesBackButtonByTheKeys",
                                                     [](ComfortPageTest& page) {
                                                       page.Key(InputEvent::Kind::PREVIOUS);
                                                       page.Key(InputEvent::Kind::PREVIOUS);
                                                       ASSERT_EQ("SettingsMenuComfortBackClicked",
                                                                 page.Ui().focus.Focused()->handler);
                                                       page.Key(InputEvent::Kind::SUBMIT);
                                                     }}),
                         [](const auto& p) { return std::string(p.param.name); });

struct DragCase {
  const char* name;
  float from, to;  // shares of the bar's length
  int expected;
};

class SliderDragTest : public ComfortPageTest, public ::testing::WithParamInterface<DragCase> {};

// Moved by the finger or the mouse, the music is heard at the new level at
// once and the setting holds it; the file has it once the game saves.
TEST_P(SliderDragTest, TheValueFollowsTheFingerAndIsAppliedAndSaved) {
  const DragCase& c = GetParam();
  DataManager::Instance().SetSettingsMusicVolume(50);
  OpenPage();
  Slider& slider = *Page().musicSlider;
  ASSERT_EQ(50, slider.Value());
  Drag(slider, c.from, c.to);
  EXPECT_FALSE(slider.Dragging());
  EXPECT_EQ(c.expected, slider.Value());
  EXPECT_EQ(c.expected, DataManager::Instance().GetSettingsMusicVolume());
  EXPECT_EQ(c.expected, AudioManager::Instance().musicVolume);
  EXPECT_FLOAT_EQ(AudioManager::VolumeGain(c.expected), Audio::Mixer().PlayerVolume(MixerGroup::MUSIC));
  EXPECT_FLOAT_EQ(static_cast<float>(c.expected) / 100.0f, slider.fill->fillAmount);
  Background(true);
  EXPECT_EQ(c.expected, StorageManager::Instance().LoadInt(save_keys::MUSIC_VOLUME));
}

INSTANTIATE_TEST_SUITE_P(Drags, SliderDragTest,
                         ::testing::Values(DragCase{"FromTheKnobDown", 0.5f, 0.2f, 20},
                                           DragCase{"PastTheLeftEnd", 0.5f, -0.5f, 0},
                                           DragCase{"PastTheRightEnd", 0.5f, 1.6f, 100},
                                           DragCase{"ClickOnTheTrack", 0.75f, 0.75f, 75}),
                         [](const auto& p) { return std::string(p.param.name); });

// A finger that starts off the track moves nothing, even when it passes over it.
TEST_F(ComfortPageTest, ADragThatStartsOffTheTrackLeavesTheSliderAlone) {
  OpenPage();
  Slider& slider = *Page().soundSlider;
  const int before = slider.Value();
  glm::vec2 above = PointOn(slider, 0.3f);
  above.y += 200;
  device.TouchDown(above.x, above.y);
  Frames(1);
  const glm::vec2 on = PointOn(slider, 0.3f);
  device.Push({InputEvent::Kind::TOUCH_MOVE, on});
  Frames(1);
  device.TouchUp(on.x, on.y);
  Frames(1);
  EXPECT_EQ(before, slider.Value());
}

struct StepCase {
  int start, steps, expected;
};

// The keys' steps land on tens and stop at the ends; each step is saved and heard.
TEST_F(ComfortPageTest, StepsLandOnTensAndStopAtTheEnds) {
  OpenPage();
  Slider& slider = *Page().soundSlider;
  for (const StepCase& c :
       {StepCase{100, 1, 100}, StepCase{0, -1, 0}, StepCase{35, 1, 40}, StepCase{35, -1, 30},
        StepCase{50, -2, 30}, StepCase{90, 3, 100}, StepCase{10, -4, 0}}) {
    SCOPED_TRACE(std::to_string(c.start) + " by " + std::to_string(c.steps));
    slider.SetValue(c.start);
    slider.StepBy(c.steps);
    EXPECT_EQ(c.expected, slider.Value());
    EXPECT_EQ(c.expected, DataManager::Instance().GetSettingsSoundVolume());
    EXPECT_EQ(c.expected, AudioManager::Instance().soundVolume);
  }
}

struct SwitchCase {
  const char* handler;
  bool (*read)();
};

// Each switch flips its setting and its look, and the page shows the saved
// setting when it opens again.
TEST_F(ComfortPageTest, TheSwitchesFlipTheirSettingsAndShowThem) {
  const SwitchCase cases[] = {
      {"SettingsMenuReduceMotionClicked", [] { return MotionPreference::Reduced(); }},
      {"SettingsMenuColourSafeClicked", [] { return DataManager::Instance().GetSettingsColourSafe(); }}};
  OpenPage();
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.handler);
    const Image* face = std::string(c.handler) == "SettingsMenuReduceMotionClicked" ? Page().reduceMotion.face
                                                                                    : Page().colourSafe.face;
    const bool before = c.read();
    ASSERT_TRUE(Press(c.handler));
    EXPECT_EQ(!before, c.read());
    EXPECT_EQ(!before ? Page().switchOnColor : Page().switchOffColor, face->color);
    ASSERT_TRUE(Press("SettingsMenuComfortBackClicked"));
    ASSERT_TRUE(Press("SettingsMenuComfortClicked"));
    EXPECT_EQ(!before ? Page().switchOnColor : Page().switchOffColor, face->color) << "shown again as set";
    ASSERT_TRUE(Press(c.handler));
    EXPECT_EQ(before, c.read());
  }
}

// Until the player answers, the reduce-motion switch follows the desktop's own,
// shown at once while the page is open; once answered, the desktop no longer moves it.
TEST_F(ComfortPageTest, TheDesktopsSwitchMovesTheReduceMotionSwitchUntilThePlayerAnswers) {
  OpenPage();
  const Image& face = *Page().reduceMotion.face;
  struct Step {
    std::optional<bool> desktopAnimates;
    bool reduced;
  };
  for (const Step& step :
       {Step{true, false}, Step{false, true}, Step{std::nullopt, false}, Step{false, true}}) {
    MotionPreference::HearDesktop(step.desktopAnimates);
    EXPECT_EQ(step.reduced, MotionPreference::Reduced());
    EXPECT_EQ(step.reduced ? Page().switchOnColor : Page().switchOffColor, face.color);
  }
  ASSERT_TRUE(Press("SettingsMenuReduceMotionClicked"));  // off, the player's own answer
  for (const bool desktopAnimates : {true, false}) {
    MotionPreference::HearDesktop(desktopAnimates);
    EXPECT_FALSE(MotionPreference::Reduced());
    EXPECT_EQ(Page().switchOffColor, face.color);
  }
  MotionPreference::HearDesktop(std::nullopt);
}

}  // namespace
}  // namespace vel::test
