#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../platform/FrameFixture.h"
#include "../platform/TemporaryFolder.h"
#include "RecordingAnalytics.h"
#include "app/Game.h"
#include "framework/GameState.h"
#include "marketing/AnalyticsManager.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/os/Links.h"
#include "platform/ui/CanvasPointer.h"
#include "ui/UIManager.h"

namespace vel::test {

// The whole game, headless, in a data folder that survives restarts, with the
// analytics events and the opened links written down.
class BootedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    analytics = std::make_shared<RecordingAnalytics>();
    AnalyticsManager::UseSink(analytics);
    Links::UseOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  void TearDown() override {
    game.reset();
    device.reset();
    AnalyticsManager::UseSink(nullptr);
    Links::UseOpener(nullptr);
    ResetEngineState();
  }

  // Starts the game (again, on the same data folder) and runs it to the main menu.
  void Boot(GameSettings settings = {}) {
    game.reset();
    // The old device gives the clock back to the system as it goes, so it goes first.
    // The clock is the fixture's own, on whole seconds at each start, and
    // goes on from where the last run left it.
    const double clockStart = device ? std::ceil(device->ClockNow()) : TEST_CLOCK_START;
    device.reset();
    ResetEngineState();
    settings.mute = true;
    settings.dataDir = folder.path;
    device = std::make_unique<HeadlessDevice>(stepSeconds, clockStart);
    game = std::make_unique<Game>(settings, *device);
    ASSERT_TRUE(RunUntil([] { return GameState::Current() == GAMESTATE::MAIN_MENU; }, 30))
        << "never reached the main menu";
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Frame();
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      if (done()) return true;
      game->Frame();
    }
    return done();
  }

  // A finger on the button bound to the handler, where nothing covers it,
  // once it has come in; false when no such button shows within a second.
  bool Press(const std::string& handler) {
    glm::vec2 at(0.0f);
    if (!RunUntil([&] { return CanvasPointer::FindPressable(handler, &at) != nullptr; }, 1)) return false;
    device->TouchDown(at.x, at.y);
    Frames(1);
    device->TouchUp(at.x, at.y);
    Frames(1);
    return true;
  }
  void Back() {
    device->Push({InputEvent::Kind::BACK_DOWN});
    device->Push({InputEvent::Kind::BACK_UP});
    Frames(1);
  }

  TemporaryFolder folder;
  double stepSeconds = 1.0 / 60.0;  // of the devices Boot makes
  std::unique_ptr<HeadlessDevice> device;
  std::unique_ptr<Game> game;
  std::shared_ptr<RecordingAnalytics> analytics;
  std::vector<std::string> opened;
};

}  // namespace vel::test
