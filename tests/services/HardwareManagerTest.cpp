/*
 * Feeds input to a headless engine and checks what HardwareManager makes of it: events for the
 * back button, for going to and from the background and for quitting, and the screen sizes it
 * keeps in static fields. The fixture subscribes to four of these events and notes the name of
 * each one heard, in order, with whether a quit had already been requested. Pushed input is
 * handled in Step(), so a test pushes, steps, then compares the list. Tests that push input call
 * Instance() first, so that the manager exists before the input is handled.
 */
#include "services/HardwareManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/DataFolderFixture.h"
#include "framework/GameState.h"
#include "services/QualityManager.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HardwareManagerTest : public test::DataFolderFixture {
 protected:
  void SetUp() override {
    DataFolderFixture::SetUp();
    // Both sides are odd, so the halves show the rounding: 1081 / 2 gives 540 and 2341 / 2 gives
    // 1170.
    Screen::width = 1081;
    Screen::height = 2341;
    Listen(HardwareManager::OnDeviceBackButtonClicked, "back");
    Listen(HardwareManager::OnGameWentToBackground, "background");
    Listen(HardwareManager::OnGameCameToForeground, "foreground");
    Listen(HardwareManager::OnGameQuit, "quit");
  }
  void TearDown() override {
    // The events are static and outlive the fixture, and the handlers hold this, so they must be
    // removed before it is destroyed.
    for (Event<>* event : events) event->Remove(this);
    DataFolderFixture::TearDown();
  }
  void Listen(Event<>& event, const std::string& name) {
    events.push_back(&event);
    // name is copied into the handler because the parameter may be gone by the time the event is
    // raised. The two lists grow together, so the same index in both describes one event.
    event.Add(this, [this, name] {
      heard.push_back(name);
      quitAlreadyRequested.push_back(Application::quitRequested);
    });
  }
  void Push(InputEvent::Kind kind) { device.Push({kind}); }

  std::vector<Event<>*> events;
  std::vector<std::string> heard;
  std::vector<bool> quitAlreadyRequested;
};

TEST_F(HardwareManagerTest, InitMeasuresTheScreenWithHalvesRoundedDown) {
  HardwareManager& hardware = HardwareManager::Instance();
  EXPECT_TRUE(hardware.initialized);
  EXPECT_EQ(1081, HardwareManager::ScreenWidth);
  EXPECT_EQ(540, HardwareManager::ScreenHalfWidth);
  EXPECT_EQ(2341, HardwareManager::ScreenHeight);
  EXPECT_EQ(1170, HardwareManager::ScreenHalfHeight);
  EXPECT_EQ(glm::vec4(0.0f), HardwareManager::ScreenSafeArea);
}

TEST_F(HardwareManagerTest, ScreenIsMeasuredAgainWhenItChanges) {
  HardwareManager::Instance();
  // The new size arrives as input and counts from the step that handles it; 1281 / 2 gives 640.
  device.Push({InputEvent::Kind::RESIZE, {}, 720, 1281});
  Step();
  EXPECT_EQ(720, HardwareManager::ScreenWidth);
  EXPECT_EQ(360, HardwareManager::ScreenHalfWidth);
  EXPECT_EQ(640, HardwareManager::ScreenHalfHeight);

  // A quality change sets a new resolution and says so.
  Screen::width = 541;
  Screen::height = 961;
  // No step runs here: the event alone makes the manager measure again.
  QualityManager::OnQualityLevelUpdated.Raise();
  EXPECT_EQ(541, HardwareManager::ScreenWidth);
  EXPECT_EQ(270, HardwareManager::ScreenHalfWidth);
  EXPECT_EQ(961, HardwareManager::ScreenHeight);
  EXPECT_EQ(480, HardwareManager::ScreenHalfHeight);
}

TEST_F(HardwareManagerTest, OrientationFollowsTheScreenShape) {
  struct Case {
    int width, height;
    ORIENTATION expected;
  };
  for (const Case& c : {Case{1080, 1920, ORIENTATION::VERTICAL}, Case{1920, 1080, ORIENTATION::HORIZONTAL},
                        Case{1081, 2341, ORIENTATION::VERTICAL}}) {
    Screen::width = c.width;
    Screen::height = c.height;
    // No step comes between the change and the question, so the answer must come from the present
    // size.
    EXPECT_EQ(c.expected, HardwareManager::GetOrientation()) << c.width << "x" << c.height;
  }
}

TEST_F(HardwareManagerTest, BackButtonIsHeardOnReleaseInEveryState) {
  HardwareManager::Instance();
  GameState::Set(GAMESTATE::MAIN_MENU);
  Push(InputEvent::Kind::BACK_DOWN);
  Step();
  EXPECT_THAT(heard, IsEmpty());
  Push(InputEvent::Kind::BACK_UP);
  // Over three steps, one release must be heard just once.
  Step(3);
  EXPECT_THAT(heard, ElementsAre("back"));
  EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(HardwareManagerTest, BackButtonOnTheConsentPromptTellsTheUiThenQuits) {
  HardwareManager::Instance();
  GameState::Set(GAMESTATE::AD_CONSENT);
  Push(InputEvent::Kind::BACK_DOWN);
  Push(InputEvent::Kind::BACK_UP);
  Step();
  EXPECT_TRUE(engine.QuitRequested());
  // The press reaches the UI before the quit, and quitting is announced once.
  EXPECT_THAT(heard, ElementsAre("back", "quit"));
  // Read together with the list above: no quit had been requested when "back" was heard, and one
  // had by the time "quit" was.
  EXPECT_THAT(quitAlreadyRequested, ElementsAre(false, true));
  Step(2);
  EXPECT_THAT(heard, ElementsAre("back", "quit"));
}

TEST_F(HardwareManagerTest, EachTripToTheBackgroundIsOneEventEachWay) {
  HardwareManager::Instance();
  Push(InputEvent::Kind::BACKGROUND);
  Step();
  // Staying in the background for more steps must not repeat the event.
  Step(5);
  Push(InputEvent::Kind::FOREGROUND);
  Step();
  // Both changes fall in one step and must still give two events, in order, rather than cancel
  // out.
  Push(InputEvent::Kind::BACKGROUND);
  Push(InputEvent::Kind::FOREGROUND);
  Step();
  EXPECT_THAT(heard, ElementsAre("background", "foreground", "background", "foreground"));
}

TEST_F(HardwareManagerTest, QuittingRaisesTheQuitEventOnce) {
  HardwareManager::Instance();
  Push(InputEvent::Kind::QUIT);
  Step(3);
  EXPECT_THAT(heard, ElementsAre("quit"));
}

TEST_F(HardwareManagerTest, DisabledManagerPassesNothingOn) {
  HardwareManager::Instance().SetEnabled(false);
  // Both kinds of input give an event in the tests above; with the manager disabled, neither may
  // reach a listener.
  Push(InputEvent::Kind::BACKGROUND);
  Push(InputEvent::Kind::BACK_UP);
  Step();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HardwareManagerTest, DeviceQuestionsHaveTheirDesktopAnswers) {
  EXPECT_EQ(0, HardwareManager::GetAndroidSDKVersion());
  EXPECT_TRUE(HardwareManager::IsGooglePlayServicesAvailable());
  EXPECT_EQ("", HardwareManager::GetAndroidInternalPath());
  EXPECT_FALSE(HardwareManager::DeviceIsIphoneX());
}

TEST_F(HardwareManagerTest, VibrationRequestsHaveNoEffect) {
  HardwareManager::Instance();
  Step();
  // Counted after a step, so that objects made at start-up are not mistaken for an effect of the
  // vibration.
  const std::size_t objects = World::ObjectCount();
  for (Vibration kind : {Vibration::Selection, Vibration::ImpactLight, Vibration::ImpactMedium,
                         Vibration::ImpactHeavy, Vibration::Success, Vibration::Warning, Vibration::Error}) {
    HardwareManager::Vibrate(kind);
  }
  Step();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(engine.QuitRequested());
  EXPECT_EQ(objects, World::ObjectCount());
  EXPECT_EQ(1081, HardwareManager::ScreenWidth);
}

}  // namespace
}  // namespace vel
