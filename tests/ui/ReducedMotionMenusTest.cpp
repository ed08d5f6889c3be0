#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "data/DataManager.h"
#include "ui/Confetti.h"
#include "ui/Popup.h"

namespace vel::test {
namespace {

struct MotionCase {
  const char* name;
  bool reduce;
};

const MotionCase MOTIONS[] = {{"Reduced", true}, {"Full", false}};

class ReducedMotionMenusTest : public MenuFixture, public ::testing::WithParamInterface<MotionCase> {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    DataManager::Instance().SetSettingsReduceMotion(GetParam().reduce);
  }
};

int ShownPieces() {
  const auto* confetti = UIManager::Instance().gameEnd.confetti->GetComponentInChildren<Confetti>(true);
  int shown = 0;
  for (const RectTransform* piece : confetti->pieces) shown += piece->Object().ActiveInHierarchy() ? 1 : 0;
  return shown;
}

// A crash that sets a new best: with reduce motion on, the game-end menu says
// so without a single piece of confetti.
TEST_P(ReducedMotionMenusTest, ANewBestRainsConfettiOnlyWithFullMotion) {
  SetBest(0);
  StartRun();
  Deliver(1);
  if (HasFatalFailure()) return;
  SetCoins(0);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  ASSERT_EQ(GAMESTATE::GAMEEND_MENU, State());
  ASSERT_EQ("New best score!", Ui().gameEnd.bestScoreLabel->text);
  if (GetParam().reduce) {
    EXPECT_EQ(0, ShownPieces());
  } else {
    EXPECT_GT(ShownPieces(), 0);
  }
}

// The settings window takes as long to come in either way, and takes no
// press meanwhile; with reduced motion it stands at its full size from the
// first frame instead of growing.
TEST_P(ReducedMotionMenusTest, APopupKeepsItsTimingAndOnlyDropsItsBounce) {
  Popup& window = *Ui().settings.window;
  ASSERT_TRUE(Press("MainMenuSettingsClicked"));
  const float firstScale = window.popupWindowRect->GetTransform().localScale.x;
  if (GetParam().reduce) {
    EXPECT_FLOAT_EQ(1.0f, firstScale);
  } else {
    EXPECT_LT(firstScale, 1.0f);
  }
  int frames = 0;
  while (window.Animating() && frames < 120) {
    Frames(1);
    ++frames;
  }
  // 0.25 s and the background's 0.05 s, at 60 frames a second, less the press's own frame.
  EXPECT_NEAR(17, frames, 1);
  EXPECT_FLOAT_EQ(1.0f, window.popupWindowRect->GetTransform().localScale.x);
}

// Play: the cover comes and goes in the same frames either way, 0.5 s in and
// 0.5 s out; with reduced motion its panels never leave their places, they fade.
TEST_P(ReducedMotionMenusTest, TheTransitionFadesInsteadOfSlidingInTheSameTime) {
  ASSERT_TRUE(Press("MainMenuPlayClicked"));
  const auto& panels = Ui().transition.panels;
  bool moved = false;
  const float firstAlpha = panels[0]->Object().GetComponent<Image>()->color.a;
  int covered = 0;
  while (Shows(Ui().transition.root) && covered < 300) {
    for (const RectTransform* panel : panels) moved = moved || panel->anchoredPosition.x != 0.0f;
    Frames(1);
    ++covered;
  }
  EXPECT_EQ(!GetParam().reduce, moved);
  if (GetParam().reduce) {
    EXPECT_LT(firstAlpha, 0.5f) << "the cover fades in";
  }
  EXPECT_NEAR(60, covered, 2);
  EXPECT_EQ(GAMESTATE::LOADING_GAMEPLAY, State()) << "the countdown follows the cover";
  EXPECT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 5));
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionMenusTest, ::testing::ValuesIn(MOTIONS),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vel::test
