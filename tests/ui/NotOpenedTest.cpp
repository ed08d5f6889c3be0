/*
 * Presses the rate and share buttons of the game-end menu with a link opener that answers yes in
 * one run of the tests and no in the other. The bool parameter is that answer. SetUp plays a run
 * to its crash, and each test then compares the targets the opener recorded with the message on
 * the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "config/GameConfig.h"
#include "platform/Share.h"
#include "platform/os/Links.h"

namespace vel::test {
namespace {

// The game-end menu with a desktop that opens, or refuses, whatever it is given.
class NotOpenedTest : public MenuFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Links::UseOpener([this](const std::string& target) {
      opened.push_back(target);
      return GetParam();
    });
    MenuFixture::SetUp();
    SetCoins(0);
    StartRun();
    Crash();
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 15));
    Seconds(1);
  }
  void TearDown() override {
    MenuFixture::TearDown();
    // The opener captured this fixture, so it has to be taken out before the fixture is destroyed.
    Links::UseOpener(nullptr);
  }
  static std::string Said() { return Ui().message.Showing() ? Ui().message.label->text : ""; }

  std::vector<std::string> opened;
};

TEST_P(NotOpenedTest, RatingOpensTheGamesStorePageOrSaysItCouldNot) {
  ASSERT_TRUE(Press("GameEndMenuRateGameClicked"));
  EXPECT_EQ(std::vector<std::string>{Links::StorePageUrl(GameConfig::GAME_BUNDLE_IDENTIFIER)}, opened);
  EXPECT_EQ(GetParam() ? "" : "Could not open the web page", Said());
  EXPECT_EQ(GAMESTATE::GAMEEND_MENU, State());
}

TEST_P(NotOpenedTest, SharingSaysWhereThePictureIsAndWhenItsFolderWouldNotOpen) {
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  Seconds(0.3);
  ASSERT_EQ(1u, opened.size());
  const std::string said = Said();
  EXPECT_NE(std::string::npos, said.find(Ui().gameEnd.nativeShare->storagePath)) << said;
  // Comparing two bools checks both ways: a refusal must end with this line, and a successful
  // opening must not.
  EXPECT_EQ(!GetParam(), said.ends_with("\n\nCould not open the folder")) << said;
}

INSTANTIATE_TEST_SUITE_P(Desktop, NotOpenedTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Opens" : "Refuses"; });

}  // namespace
}  // namespace vel::test
