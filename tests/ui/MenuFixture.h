#pragma once
#include <memory>
#include <string>

#include "../gameplay/session/RunFixture.h"
#include "../support/RecordingAnalytics.h"
#include "data/DataManager.h"
#include "marketing/AnalyticsManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"
#include "services/LeaderboardsManager.h"
#include "ui/Popup.h"

namespace vel::test {

// The whole game at its main menu, pressed like a player presses it: a finger
// on the middle of the button bound to an operation.
class MenuFixture : public RunFixture {
 protected:
  void SetUp() override {
    AnalyticsManager::UseSink(analytics);
    RunFixture::SetUp();
    // The first start asks for consent over the main menu; the player confirms it.
    ASSERT_TRUE(RunUntil([] { return CanvasPointer::FindPressable("AdConsentOkClicked") != nullptr; }, 2));
    ASSERT_TRUE(Press("AdConsentOkClicked"));
    ASSERT_TRUE(RunUntil([] { return CanvasPointer::FindPressable("MainMenuPlayClicked") != nullptr; }, 2));
  }
  void TearDown() override {
    RunFixture::TearDown();
    AnalyticsManager::UseSink(nullptr);
  }

 public:
  // Every analytics event of the game, from its start, as it would be sent.
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

  using RunFixture::Frames;
  using RunFixture::RunUntil;
  using RunFixture::Seconds;
  using RunFixture::StartRun;

  static UIManager& Ui() { return UIManager::Instance(); }
  static bool Shows(const SceneObject* object) { return object && object->ActiveInHierarchy(); }

  // False when no visible, interactable button is bound to the handler.
  bool Press(const std::string& handler) {
    glm::vec2 at(0.0f);
    if (!CanvasPointer::FindPressable(handler, &at)) return false;
    device.TouchDown(at.x, at.y);
    Frames(1);
    device.TouchUp(at.x, at.y);
    Frames(1);
    return true;
  }
  void Back() {
    device.Push({InputEvent::Kind::BACK_DOWN});
    device.Push({InputEvent::Kind::BACK_UP});
    Frames(1);
  }
  void Background(bool away) {
    device.Push({away ? InputEvent::Kind::BACKGROUND : InputEvent::Kind::FOREGROUND});
    Frames(1);
  }
  static void SetCoins(int coins) {
    DataManager& data = DataManager::Instance();
    data.RemoveCurrency(data.GetCurrencyAmount(CURRENCY_TYPE::COINS), CURRENCY_TYPE::COINS, false);
    data.AddCurrency(coins, CURRENCY_TYPE::COINS, false);
  }
  static void SetBest(std::int64_t best) {
    for (Leaderboard& board : LeaderboardsManager::Instance().leaderboards) {
      if (board.id == LEADERBOARD_ID::GAME_MODE_1_SINGLE) board.score = best;
    }
  }
  // A car hits the courier; the run is over once its death has played.
  void Crash() { Session().PlayerHitDanger(AnyCar()->Object()); }
  // Until the state after a crash: the continue window or the game-end menu.
  bool WaitForEndOfRun() {
    return RunUntil([] { return State() == GAMESTATE::CONTINUE_MENU || State() == GAMESTATE::GAMEEND_MENU; },
                    5);
  }
  // A run with no coins for a continue, crashed, to its game-end menu with its buttons pressable.
  void GoToGameEndMenu() {
    SetCoins(0);
    StartRun();
    Crash();
    ASSERT_TRUE(WaitForEndOfRun());
    ASSERT_TRUE(
        RunUntil([] { return CanvasPointer::FindPressable("GameEndMenuHomeClicked") != nullptr; }, 5));
  }
};

}  // namespace vel::test
