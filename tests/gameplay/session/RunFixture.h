#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../../platform/TemporaryFolder.h"
#include "app/Game.h"
#include "app/program/CommandLine.h"
#include "config/Enums.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerObject.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDevice.h"
#include "ui/UIManager.h"

namespace vel::test {

// The whole game, headless, booted to the main menu; tests start runs through
// the same Play the menu uses and then drive the session through its seams:
// taps on the device and the courier's trigger hits.
class RunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSettings settings;
    settings.mute = mute;
    settings.seed = seed;
    settings.dataDir = dataDir.path;
    game = std::make_unique<Game>(settings, device);
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::MAIN_MENU; }, 30))
        << "never reached the main menu";
  }

  void TearDown() override { game.reset(); }

  static GAMESTATE State() { return GameState::Current(); }
  static GameManager& Session() { return GameManager::Instance(); }
  static PlayerObject& Player() { return *GameManager::Instance().playerObject; }
  static float PlayerZ() { return Player().playerObjectTransform->Position().z; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Frame();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
      if (done()) return true;
      game->Frame();
    }
    return done();
  }
  void Down() {
    device.TouchDown(270, 480);
    Frames(1);
  }
  void Up() {
    device.TouchUp(270, 480);
    Frames(1);
  }
  void Tap() {
    Down();
    Up();
  }

  // Play on the main menu, through the transition and the countdown.
  void StartRun() {
    UIManager::Instance().MainMenuPlayClicked();
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 10)) << "the run did not start";
    // One step of physics: the courier notices the pavement it stands on.
    Frames(1);
  }
  // Delivers count items one by one, each time waiting until the run is being played again.
  void Deliver(int count) {
    for (int i = 0; i < count; ++i) {
      Session().PlayerHitPickupArea();
      Session().PlayerHitDeliveryArea();
      ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 3)) << "after delivery " << i + 1;
      Seconds(0.3);
    }
  }
  // Finishes the current level with hits on the conveyor and a drop point
  // and waits until the next one is being played.
  void FinishLevel() {
    GameManager& session = Session();
    const int next = session.level + 1;
    for (int tries = 0; session.level < next; ++tries) {
      ASSERT_LT(tries, 100) << "level " << session.level
                            << " cannot be finished: " << session.deliveryItems.size() << " waiting, "
                            << session.deliveryItemsRemaining << " to go, holding "
                            << session.playerHasDeliveryItem << ", state " << Name(State());
      session.PlayerHitPickupArea();
      session.PlayerHitDeliveryArea();
      // As long as a run to a drop point takes at the least.
      Seconds(0.25);
    }
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 10))
        << "level " << next << " did not start";
  }
  static std::vector<StreetObject*> Rows() {
    std::vector<StreetObject*> rows;
    for (Transform* child : Session().streetGroup->Children()) {
      if (auto* row = child->Object().GetComponent<StreetObject>(); row && row->initialized)
        rows.push_back(row);
    }
    return rows;
  }
  static CarObject* AnyCar() {
    for (StreetObject* row : Rows()) {
      for (CarObject* car : row->cars) {
        if (car->active) return car;
      }
    }
    return nullptr;
  }
  // The street's last lane, where a test may make a pickup.
  static StreetObject* LastLane() {
    StreetObject* lane = nullptr;
    for (StreetObject* row : Rows()) {
      if (row->IsLane()) lane = row;
    }
    return lane;
  }
  static StreetObject* AnyRiver() {
    for (StreetObject* row : Rows()) {
      if (row->IsRiver()) return row;
    }
    return nullptr;
  }

  std::uint64_t seed = 7;
  bool mute = true;  // off: the device's recorder hears the game's sounds
  HeadlessDevice device;
  std::unique_ptr<Game> game;
  // A folder of its own: tests run side by side.
  TemporaryFolder dataDir;
};

}  // namespace vel::test
