#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "framework/HelperManager.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "ui/TimerButton.h"

namespace vel::test {
namespace {

// A rectangle of the canvas on the screen, in pixels.
struct ScreenBox {
  glm::vec2 centre, half;
  bool Overlaps(const ScreenBox& other) const {
    return std::abs(centre.x - other.centre.x) < half.x + other.half.x &&
           std::abs(centre.y - other.centre.y) < half.y + other.half.y;
  }
  bool Contains(const ScreenBox& other) const {
    return std::abs(centre.x - other.centre.x) + other.half.x <= half.x + 0.5f &&
           std::abs(centre.y - other.centre.y) + other.half.y <= half.y + 0.5f;
  }
};

// Where the rectangle is laid out, shown or not.
ScreenBox BoxOf(const RectTransform& rect) {
  const Canvas* canvas = rect.GetCanvas();
  const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  const CanvasRect box = rect.Rect();
  const CanvasRect whole = canvas->Rect();
  const glm::vec2 fromMiddle(box.x + box.width * 0.5f - whole.x - whole.width * 0.5f,
                             box.y + box.height * 0.5f - whole.y - whole.height * 0.5f);
  return {fromMiddle * scale + glm::vec2(Screen::width, Screen::height) * 0.5f,
          glm::vec2(box.width, box.height) * scale * 0.5f};
}

class HudReadsRightTest : public MenuFixture {
 protected:
  static std::vector<const RectTransform*> PopUps() {
    std::vector<const RectTransform*> shown;
    for (const Transform* child : Ui().worldLabels.group->GetTransform().Children()) {
      if (child->Object().ActiveSelf() && child->Object().name.starts_with("ScoreIncrease"))
        shown.push_back(child->Object().GetComponent<RectTransform>());
    }
    return shown;
  }
};

// The finger's tip stands just under the courier, at the start and as it runs.
TEST_F(HudReadsRightTest, TheTapHintPointsAtTheCourier) {
  StartRun();
  const RectTransform& finger = *Ui().hud.tapIndicator->FindChild("Finger")->GetComponent<RectTransform>();
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(Shows(&finger.Object()));
    const glm::vec3 courier = Camera::Main()->WorldToScreenPoint(Session().playerTransform->Position(),
                                                                 Screen::width, Screen::height);
    const ScreenBox box = BoxOf(finger);
    EXPECT_NEAR(courier.x, box.centre.x, 2.0f);
    const float tipBelow = courier.y - (box.centre.y + box.half.y);
    EXPECT_GT(tipBelow, 0.0f) << "under the courier, not over it";
    EXPECT_LT(tipBelow, 40.0f) << "close enough to point at it";
    Session().playerObject->Tap();
    Seconds(0.3);
  }
}

struct PopUpCase {
  const char* name;
  float belowTheLine;  // screen pixels from the bonus line's middle to where the points were made
  int popUps;          // made at the same place, one after another
};

class PopUpTest : public HudReadsRightTest, public ::testing::WithParamInterface<PopUpCase> {};

// A delivery's "+1" near the top of the screen with the drone's bonus line
// showing: neither the line nor another pop-up is ever covered.
TEST_P(PopUpTest, PopUpsNeverCoverTheBonusLineOrEachOther) {
  const PopUpCase& c = GetParam();
  StartRun();
  const RectTransform& line = *Ui().hud.powerupBonusMessage->GetComponent<RectTransform>();
  const ScreenBox lineBox = BoxOf(line);
  const glm::vec3 where = Camera::Main()->ScreenToWorldPoint(
      {lineBox.centre - glm::vec2(0, c.belowTheLine), 20.0f}, Screen::width, Screen::height);
  for (int i = 0; i < c.popUps; ++i) {
    Ui().CreateScoreIncrease(1, where);
    if (i == 0) Ui().ShowPowerupBonus(1, POWERUP::DRONE);
    Frames(3);
  }
  for (int frame = 0; frame < 40; ++frame) {
    const std::vector<const RectTransform*> shown = PopUps();
    for (std::size_t a = 0; a < shown.size(); ++a) {
      const ScreenBox box = BoxOf(*shown[a]);
      EXPECT_FALSE(box.Overlaps(lineBox)) << "frame " << frame << " pop-up " << a;
      for (std::size_t b = a + 1; b < shown.size(); ++b)
        EXPECT_FALSE(box.Overlaps(BoxOf(*shown[b]))) << "frame " << frame << " pop-ups " << a << ", " << b;
    }
    Frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PopUpTest,
                         ::testing::Values(PopUpCase{"JustUnderTheLine", 80, 1},
                                           PopUpCase{"ARiseBelowIt", 200, 1},
                                           PopUpCase{"OverTheLineItself", 0, 1},
                                           PopUpCase{"ThreeInARow", 150, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

// The gift button swaps its icon and its time with one growing as the other
// shrinks: no frame shows the button empty.
TEST_F(HudReadsRightTest, TheGiftButtonIsNeverEmptyBetweenItsIconAndItsTime) {
  TimerButton& timer = *Ui().mainMenu.giftTimerButton;
  DataManager::Instance().SetPreviousGiftOpenedTime(HelperManager::UnixTimeNow());
  DataManager::Instance().AddOpenedGift();
  timer.Object().SetActive(false);
  timer.Object().SetActive(true);
  Seconds(0.3);
  const auto seen = [](const SceneObject* part) {
    return part->ActiveInHierarchy() ? part->transform.localScale.x : 0.0f;
  };
  float least = 1;
  bool sawTime = false;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Frames(1);
    least = std::min(least, std::max(seen(timer.icon), seen(timer.label)));
    sawTime = sawTime || seen(timer.label) > 0.9f;
  }
  EXPECT_TRUE(sawTime) << "the time showed";
  EXPECT_GT(least, 0.5f) << "the fullest of icon and time never went below half its size";
}

// Over the game-end menu, the leaderboards window hides the window it was opened from.
TEST_F(HudReadsRightTest, TheLeaderboardsWindowCoversTheGameEndWindow) {
  StartRun();
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  if (State() == GAMESTATE::CONTINUE_MENU) {
    ASSERT_TRUE(Press("ContinueGameMenuCloseClicked"));
  }
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 3));
  Seconds(0.5);
  ASSERT_TRUE(Press("GameEndMenuLeaderboardsClicked"));
  Seconds(0.3);
  ASSERT_TRUE(Ui().leaderboards.Showing());
  const auto window = [](const SceneObject* root) {
    return BoxOf(*root->FindChild("Window")->GetComponent<RectTransform>());
  };
  EXPECT_TRUE(window(Ui().leaderboards.root).Contains(window(Ui().gameEnd.root)));
}

}  // namespace
}  // namespace vel::test
