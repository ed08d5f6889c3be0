/*
 * Opens the inventory from the coin counter and checks its carousel of five balls: order, lock
 * look, drawing layer, position in pixels, and how drags, arrow keys and taps move it. Open
 * presses the counter and waits until the carousel is laid out, so a ball's unlocked flag is set
 * before it. Input goes through the device as touch and key events, and the outcome is read from
 * the focused ball, the content position and the recorded tick sounds. The balls are borrowed from
 * pools, and closing the menu has to bring them back there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "pools/PoolManager.h"
#include "ui/IconGlyphs.h"
#include "ui/UIScrollView.h"
#include "ui/UIScrollViewItem.h"

namespace vel::test {
namespace {

class InventoryTest : public MenuFixture {
 protected:
  // The constructor runs before SetUp, so the game starts with sound on and Ticks has plays to
  // count.
  InventoryTest() { mute = false; }
  static UIScrollView& Carousel() { return *Ui().inventory.scrollView; }
  // Ball ids start at 1, so -1 for no focus cannot pass for a ball.
  static int FocusedId() {
    const InventoryObject* object = Ui().inventory.focusedObject;
    return object ? object->id : -1;
  }
  static InventoryObject& Ball(int id) { return *PoolManager::Instance().GetInventoryObjectById(0, id); }
  // False when the counter cannot be pressed or the carousel is not ready in time; the balls are
  // reached through pointers, so callers stop on false.
  bool Open() {
    if (!Press("CurrencyAmountClicked")) return false;
    return RunUntil([] { return Carousel().initialized && FocusedId() > 0; }, 1);
  }
  // A finger from the carousel's middle, the same distance every frame.
  void Drag(float dx, int frames) {
    const glm::vec2 from = CanvasPointer::ScreenCentreOf(*Carousel().scrollViewRect);
    device.TouchDown(from.x, from.y);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
      // dx is the whole distance in screen pixels, and each point is worked out from the start:
      // with dx -250 over 30 frames, move 15 lies at -125. The finger lifts where the last move
      // ended, so the release adds no movement.
      device.Push({InputEvent::Kind::TOUCH_MOVE, from + glm::vec2(dx * i / frames, 0)});
      Frames(1);
    }
    device.TouchUp(from.x + dx, from.y);
    Frames(1);
  }
  // Every mesh of an item's ball.
  static std::vector<MeshRenderer*> Parts(const UIScrollViewItem& item) {
    std::vector<MeshRenderer*> parts;
    item.itemObject->Object().GetComponentsInChildren(parts, true);
    return parts;
  }
  static std::size_t IdleBalls() {
    std::size_t idle = 0;
    for (const InventoryObject& ball : PoolManager::Instance().GetInventoryCategoryById(0)->objects)
      idle += ball.pool->Count();
    return idle;
  }
  // Counts since the start of the recording, so tests compare two readings. The prefix takes in
  // every variant of the tick.
  int Ticks() {
    int ticks = 0;
    for (const AudioRecord& play : device.Audio()->Plays())
      ticks += play.voice.starts_with("soundfxScrollViewTick");
    return ticks;
  }
};

TEST_F(InventoryTest, TheCoinCounterOpensTheFiveBallsWithTheFirstInTheMiddle) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(GAMESTATE::LOADING_INVENTORY_MENU, State());
  EXPECT_TRUE(Shows(Ui().inventory.root));
  EXPECT_FALSE(Shows(Ui().mainMenu.root));
  ASSERT_EQ(5u, Carousel().scrollviewItems.size());
  for (int i = 0; i < 5; ++i) {
    const UIScrollViewItem& item = *Carousel().scrollviewItems[static_cast<std::size_t>(i)];
    EXPECT_EQ(i, item.index);
    EXPECT_EQ(i + 1, item.itemId);
    ASSERT_TRUE(item.itemObject);
    EXPECT_TRUE(item.itemObject->IsChildOf(*item.itemContainer));
  }
  EXPECT_EQ(1, FocusedId());
  EXPECT_TRUE(Shows(&Ui().inventory.selectButton->Object()));
}

struct LockCase {
  const char* name;
  bool unlocked;
  bool lockShown;
  const char* label;
};

class InventoryLockTest : public InventoryTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(InventoryLockTest, TheStoredFlagGivesTheBallItsLookLabelAndLock) {
  const LockCase& c = GetParam();
  Ball(1).unlocked = c.unlocked;
  ASSERT_TRUE(Open());
  const UIScrollViewItem& first = *Carousel().scrollviewItems.front();
  EXPECT_EQ(c.lockShown, Shows(Ui().inventory.lockIcon));
  const std::string coin = DataManager::Instance().GetCurrency(CURRENCY_TYPE::COINS).smallTextSpriteTag;
  // A locked ball shows its price followed by the coin's sprite tag, an unlocked one its name:
  // "250" plus the tag, or just "Classic".
  EXPECT_EQ(c.unlocked ? std::string(c.label) : c.label + coin, first.itemButtonLabel->text);
  const std::vector<MeshRenderer*> parts = Parts(first);
  // With no parts the loop below would pass without checking anything.
  ASSERT_FALSE(parts.empty()) << "the ball is a model";
  for (const MeshRenderer* part : parts) {
    // An empty override leaves a mesh its own colour, so an unlocked ball must have none, on any
    // part.
    EXPECT_EQ(c.unlocked ? std::nullopt : std::optional(Ui().inventory.lockedItemMaterial),
              part->colorOverride)
        << part->Object().name;
  }
  if (c.unlocked) {
    EXPECT_EQ(std::string(icons::ICON_PLAY), Ui().inventory.selectButtonIconLabel->text);
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, InventoryLockTest,
                         ::testing::Values(LockCase{"Locked", false, true, "250"},
                                           LockCase{"Unlocked", true, false, "Classic"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The pooled ball comes back from a locked showing with the locked colour on it.
TEST_F(InventoryTest, ABallUnlockedSinceItShowedLockedHasItsOwnColoursAgain) {
  Ball(1).unlocked = false;
  ASSERT_TRUE(Open());
  // Makes sure the locked colour was really there; only then does its absence later prove
  // something.
  ASSERT_TRUE(Parts(*Carousel().scrollviewItems.front()).front()->colorOverride);
  // Leaving returns the ball to its pool with the flag still off; the flag changes only between
  // the two showings.
  ASSERT_TRUE(Press("InventoryBackClicked"));
  Ball(1).unlocked = true;
  ASSERT_TRUE(Open());
  for (const MeshRenderer* part : Parts(*Carousel().scrollviewItems.front())) {
    EXPECT_FALSE(part->colorOverride) << part->Object().name;
  }
}

TEST_F(InventoryTest, EveryPartOfEveryBallIsOnTheLayerOnlyTheCameraOverTheCanvasDraws) {
  ASSERT_TRUE(Open());
  const Camera* overUi = Camera::OverUi();
  ASSERT_NE(nullptr, overUi);
  ASSERT_NE(nullptr, Camera::Main());
  for (const UIScrollViewItem* item : Carousel().scrollviewItems) {
    for (const MeshRenderer* part : Parts(*item)) {
      EXPECT_EQ(Ui().ui3DObjectsLayer, part->Object().layer) << item->itemId << " " << part->Object().name;
      EXPECT_TRUE(overUi->DrawsLayer(part->Object().layer));
      EXPECT_FALSE(Camera::Main()->DrawsLayer(part->Object().layer)) << "the street's camera leaves it out";
    }
  }
}

// One camera draws the gift and the balls over the canvas; each screen shows
// it while it is open, and leaving either hides it.
TEST_F(InventoryTest, TheCameraOverTheCanvasShowsOnlyWhileTheInventoryOrTheGiftMenuIsOpen) {
  // act moves the game on from where the step before left it, so the order of the rows matters;
  // cameraShown is the expectation after it.
  struct Step {
    const char* what;
    std::function<bool()> act;
    bool cameraShown;
  };
  const Step steps[] = {
      {"main menu", [] { return true; }, false},
      {"inventory", [this] { return Open(); }, true},
      {"back from the inventory", [this] { return Press("InventoryBackClicked"); }, false},
      {"gift menu", [this] { return Press("MainMenuGiftClicked"); }, true},
      {"back from the gift menu",
       [this] {
         // Two back presses with a pause between them lead out of the gift menu; the state check
         // makes the step fail if they end elsewhere.
         Back();
         Seconds(0.4);
         Back();
         return State() == GAMESTATE::MAIN_MENU;
       },
       false},
      {"inventory after the gift menu", [this] { return Open(); }, true},
      {"back again", [this] { return Press("InventoryBackClicked"); }, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ASSERT_TRUE(step.act());
    Seconds(0.5);
    const Camera* overUi = Camera::OverUi();
    // OverUi gives null while the camera is hidden, so the null check is the visibility check.
    EXPECT_EQ(step.cameraShown, overUi != nullptr);
    if (overUi) {
      EXPECT_EQ(Ui().ui3DObjectsCamera, &overUi->Object());
    }
  }
}

// Where the camera over the canvas draws each ball's middle, in pixels from
// the screen's bottom left, with the carousel held still at a content
// position: the balls stand on their cells' middles, 60 canvas units above
// the screen's, one cell (a third of the canvas's 750 units) apart.
struct LandingCase {
  const char* name;
  glm::ivec2 screen;
  float contentX;  // canvas units
  float ballsY;
  std::vector<float> ballsX;
  float radius;  // of a ball out of focus, in pixels; the focused one is twice as big
};

class InventoryLandingTest : public InventoryTest, public ::testing::WithParamInterface<LandingCase> {
 protected:
  void TearDown() override {
    InventoryTest::TearDown();
    // The screen size outlives the game; later tests expect the headless one.
    Screen::width = 540;
    Screen::height = 960;
  }
};

TEST_P(InventoryLandingTest, EachBallIsDrawnOverItsCellAndTheFocusedOneTwiceAsBig) {
  const LandingCase& c = GetParam();
  // The new size comes before opening, so the carousel is laid out for it.
  device.Push({InputEvent::Kind::RESIZE, {}, c.screen.x, c.screen.y});
  Frames(1);
  ASSERT_TRUE(Open());
  Carousel().dragging = true;  // no snapping back to a ball
  Carousel().contentRect->anchoredPosition.x = c.contentX;
  Seconds(1.5);
  const Camera* camera = Camera::OverUi();
  ASSERT_NE(nullptr, camera);
  const UIScrollViewItem* focused = Carousel().GetFocusedItem();
  ASSERT_EQ(c.ballsX.size(), Carousel().scrollviewItems.size());
  for (const UIScrollViewItem* item : Carousel().scrollviewItems) {
    SCOPED_TRACE(testing::Message() << "ball " << item->index);
    const glm::vec3 middle = item->itemObject->Position();
    const glm::vec3 drawn = camera->WorldToScreenPoint(middle, c.screen.x, c.screen.y);
    EXPECT_NEAR(c.ballsX[static_cast<std::size_t>(item->index)], drawn.x, 0.5f);
    EXPECT_NEAR(c.ballsY, drawn.y, 0.5f);
    // The length of the matrix's first column is the mesh's scale along x, which is the ball's
    // world radius for a mesh of radius 1. A point that far to the camera's right is projected
    // too, and its distance from the middle in pixels is the drawn radius.
    const glm::mat4 body = Parts(*item).front()->GetTransform().LocalToWorld();
    const glm::vec3 edge = middle + camera->GetTransform().Right() * glm::length(glm::vec3(body[0]));
    const float radius = camera->WorldToScreenPoint(edge, c.screen.x, c.screen.y).x - drawn.x;
    // The focused ball on the tall screen is expected at 79.2 pixels, the others at 39.6; both may
    // be off by 3 percent of the smaller value, about 1.2.
    EXPECT_NEAR(c.radius * (item == focused ? 2.0f : 1.0f), radius, c.radius * 0.03f);
  }
}

// On the tall screen the middle is x 270, and a ball stands at 270 + 180 * index + 0.72 *
// contentX: -90 units move everything 64.8 pixels left, so the first ball lands on 205.2. The
// height is 480 + 60 * 0.72 = 523.2, and a radius of 55 units gives 39.6 pixels. On the small
// screen the same sums use 0.516: 344 + 30.96 = 374.96, and 28.38 for the radius. At -250 the
// second ball is in the middle and so the focused one.
INSTANTIATE_TEST_SUITE_P(
    Screens, InventoryLandingTest,
    ::testing::Values(
        // 540 x 960: 0.72 pixels per canvas unit, cells 180 pixels apart.
        LandingCase{"TallAtRest", {540, 960}, 0, 523.2f, {270, 450, 630, 810, 990}, 39.6f},
        LandingCase{
            "TallMidScroll", {540, 960}, -90, 523.2f, {205.2f, 385.2f, 565.2f, 745.2f, 925.2f}, 39.6f},
        LandingCase{"TallOnTheSecond", {540, 960}, -250, 523.2f, {90, 270, 450, 630, 810}, 39.6f},
        // 387 x 688, a small laptop's window: 0.516 pixels per unit, cells 129 pixels apart.
        LandingCase{"SmallAtRest", {387, 688}, 0, 374.96f, {193.5f, 322.5f, 451.5f, 580.5f, 709.5f}, 28.38f},
        LandingCase{"SmallMidScroll",
                    {387, 688},
                    -90,
                    374.96f,
                    {147.06f, 276.06f, 405.06f, 534.06f, 663.06f},
                    28.38f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(InventoryTest, AFingerDragsTheCarouselOnAndItSnapsToTheBallThatStopsInTheMiddle) {
  ASSERT_TRUE(Open());
  const int before = Ticks();
  // 250 pixels are about 1.4 cells of 180, and the carousel may glide on after the release, so the
  // test asks only for a ball beyond the first.
  Drag(-250, 30);
  Seconds(3);
  const int focused = FocusedId();
  EXPECT_GT(focused, 1);
  const UIScrollViewItem& middle = *Carousel().GetFocusedItem();
  EXPECT_EQ(focused, middle.itemId);
  EXPECT_EQ(Carousel().GetItemPosition(middle), Carousel().contentRect->anchoredPosition);
  EXPECT_EQ(focused - 1, Ticks() - before) << "one tick per ball passed";
  EXPECT_NEAR(2.0f, middle.itemContainer->localScale.x, 0.01f);
  // Far more than the 720 pixels between the first and the last ball.
  Drag(2000, 20);
  Seconds(3);
  EXPECT_EQ(1, FocusedId()) << "the list stops at its first ball";
}

TEST_F(InventoryTest, ADragStartingOnTheLockStillMovesTheCarousel) {
  Ball(1).unlocked = false;
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Shows(Ui().inventory.lockIcon));
  const glm::vec2 from =
      CanvasPointer::ScreenCentreOf(*Ui().inventory.lockIcon->GetComponent<RectTransform>());
  device.TouchDown(from.x, from.y);
  Frames(1);
  // The touch begins on the icon and not on a ball; 200 pixels to the left is a little more than
  // one cell.
  device.Push({InputEvent::Kind::TOUCH_MOVE, from + glm::vec2(-200, 0)});
  Frames(1);
  device.TouchUp(from.x - 200, from.y);
  Seconds(3);
  EXPECT_GT(FocusedId(), 1);
}

TEST_F(InventoryTest, TheArrowKeysStepOneBallAndStopAtTheEnds) {
  ASSERT_TRUE(Open());
  // From ball 1 the steps lead to 2, 3, 2 and 1, and the last one, at the first ball, changes
  // nothing.
  const int steps[] = {+1, +1, -1, -1, -1};
  const int expected[] = {2, 3, 2, 1, 1};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    InputEvent step{steps[i] > 0 ? InputEvent::Kind::NEXT : InputEvent::Kind::PREVIOUS};
    step.sideways = true;
    device.Push(step);
    Frames(2);
    EXPECT_EQ(expected[i], FocusedId()) << "step " << i;
  }
}

struct TapCase {
  const char* name;
  int arrowSteps;  // from the first ball, before the tap
  int tapped;      // the tapped ball's place from the focused one
  int focused;     // the ball focused after the tap
};

class InventoryTapTest : public InventoryTest, public ::testing::WithParamInterface<TapCase> {};

// A press and release on a ball, without a drag.
TEST_P(InventoryTapTest, ATapOnANeighbourTurnsTheCarouselToItAndOnTheFocusedBallChangesNothing) {
  const TapCase& c = GetParam();
  ASSERT_TRUE(Open());
  for (int i = 0; i < c.arrowSteps; ++i) {
    InputEvent step{InputEvent::Kind::NEXT};
    step.sideways = true;
    device.Push(step);
    Frames(2);
  }
  const int before = FocusedId();
  const int ticks = Ticks();
  // tapped counts places in the list, whose index is one below the ball id. After two arrow steps
  // ball 3 is focused at index 2, and -1 gives index 1, which is ball 2.
  const auto place = static_cast<std::size_t>(Carousel().GetFocusedItem()->index + c.tapped);
  const glm::vec2 at = CanvasPointer::ScreenCentreOf(*Carousel().scrollviewItems[place]->itemRect);
  device.TouchDown(at.x, at.y);
  Frames(1);
  device.TouchUp(at.x, at.y);
  Seconds(1);
  EXPECT_EQ(c.focused, FocusedId());
  const UIScrollViewItem& middle = *Carousel().GetFocusedItem();
  EXPECT_EQ(c.focused, middle.itemId);
  EXPECT_EQ(Carousel().GetItemPosition(middle), Carousel().contentRect->anchoredPosition);
  // A turn from ball 3 to ball 2 gives |2 - 3| = 1 tick, a tap on the focused ball 0.
  EXPECT_EQ(std::abs(c.focused - before), Ticks() - ticks) << "one tick for a turn, none for a stay";
}

INSTANTIATE_TEST_SUITE_P(Balls, InventoryTapTest,
                         ::testing::Values(TapCase{"TheNextBall", 0, +1, 2},
                                           TapCase{"ThePreviousBall", 2, -1, 2},
                                           TapCase{"TheFocusedBall", 1, 0, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// A finger that moves a little further than a tap's shake drags and snaps back.
TEST_F(InventoryTest, AShortDragOnTheNextBallIsNoTap) {
  ASSERT_TRUE(Open());
  const glm::vec2 at = CanvasPointer::ScreenCentreOf(*Carousel().scrollviewItems[1]->itemRect);
  device.TouchDown(at.x, at.y);
  Frames(1);
  // The move goes straight up, so it does not scroll the sideways carousel; ball 2 could get the
  // focus only if the touch were taken for a tap.
  device.Push({InputEvent::Kind::TOUCH_MOVE, at + glm::vec2(0, 60)});
  Frames(1);
  device.TouchUp(at.x, at.y + 60);
  Seconds(1);
  EXPECT_EQ(1, FocusedId());
}

TEST_F(InventoryTest, BackGivesTheBallsToThePoolsAndTheNextOpeningStartsAgain) {
  const std::size_t idle = IdleBalls();
  ASSERT_TRUE(Open());
  // Pooled balls live on after the menu closes, so these pointers can still be checked then, when
  // the carousel's own list is empty.
  std::vector<const SceneObject*> balls;
  for (const UIScrollViewItem* item : Carousel().scrollviewItems)
    balls.push_back(&item->itemObject->Object());
  EXPECT_EQ(idle - 5, IdleBalls());
  // Scrolled away from the first ball, so the focus on ball 1 at the end shows a fresh start.
  Drag(-250, 30);
  Seconds(2);
  ASSERT_TRUE(Press("InventoryBackClicked"));
  EXPECT_EQ(idle, IdleBalls());
  for (const SceneObject* ball : balls) {
    EXPECT_FALSE(ball->ActiveSelf()) << ball->name;
    EXPECT_EQ(nullptr, ball->transform.Parent()) << ball->name << " stays in no cell";
  }
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_TRUE(Shows(Ui().mainMenu.root));
  EXPECT_FALSE(Shows(Ui().inventory.root));
  EXPECT_TRUE(Carousel().scrollviewItems.empty());
  // Open waits for this flag; left set, it would no longer hold Open back until the new layout.
  EXPECT_FALSE(Carousel().initialized);
  ASSERT_TRUE(Open());
  EXPECT_EQ(5u, Carousel().scrollviewItems.size()) << "the same pooled cells and balls again";
  EXPECT_EQ(1, FocusedId());
}

TEST_F(InventoryTest, ShowingTheCategoryAgainLaysItOutAtOnce) {
  ASSERT_TRUE(Open());
  // The category is already on show, so its five old cells have to be replaced and not added to.
  Ui().ShowInventoryCategory(0);
  EXPECT_TRUE(Carousel().initialized) << "without waiting a frame";
  EXPECT_EQ(5u, Carousel().scrollviewItems.size());
  EXPECT_EQ(glm::vec2(0.0f), Carousel().contentRect->anchoredPosition);
}

// The counter's handler, as its button calls it: the game-end menu's dimmer
// lies over the counter itself.
TEST_F(InventoryTest, TheCounterOpensItFromTheGameEndMenuButNotFromARun) {
  StartRun();
  Ui().CurrencyAmountClicked();
  EXPECT_EQ(GAMESTATE::PLAYING, State());
  EXPECT_FALSE(Shows(Ui().inventory.root));
  Crash();
  // The coins are not set here, so either the continue window or the game-end menu may come; the
  // limit of 15 below leaves time for the window's countdown to run out.
  ASSERT_TRUE(WaitForEndOfRun());
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 15));
  Ui().CurrencyAmountClicked();
  EXPECT_EQ(GAMESTATE::LOADING_INVENTORY_MENU, State());
  EXPECT_FALSE(Shows(Ui().gameEnd.root));
  ASSERT_TRUE(RunUntil([] { return FocusedId() == 1; }, 1));
  // Back leads to the main menu even though the inventory was opened from the game-end menu.
  ASSERT_TRUE(Press("InventoryBackClicked"));
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
}

}  // namespace
}  // namespace vel::test
