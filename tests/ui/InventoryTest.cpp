#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "pools/PoolManager.h"
#include "ui/IconGlyphs.h"
#include "ui/UIScrollView.h"
#include "ui/UIScrollViewItem.h"

namespace vel::test {
namespace {

class InventoryTest : public MenuFixture {
 protected:
  InventoryTest() { mute = false; }
  static UIScrollView& Carousel() { return *Ui().inventoryScrollView; }
  static int FocusedId() {
    const InventoryObject* object = Ui().focusedScrollViewInventoryObject;
    return object ? object->id : -1;
  }
  static InventoryObject& Ball(int id) { return *PoolManager::Instance().GetInventoryObjectById(0, id); }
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
      device.Push({InputEvent::Kind::TOUCH_MOVE, from + glm::vec2(dx * i / frames, 0)});
      Frames(1);
    }
    device.TouchUp(from.x + dx, from.y);
    Frames(1);
  }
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
  EXPECT_TRUE(Shows(Ui().inventoryMenu));
  EXPECT_FALSE(Shows(Ui().mainMenu));
  ASSERT_EQ(5u, Carousel().scrollviewItems.size());
  for (int i = 0; i < 5; ++i) {
    const UIScrollViewItem& item = *Carousel().scrollviewItems[static_cast<std::size_t>(i)];
    EXPECT_EQ(i, item.index);
    EXPECT_EQ(i + 1, item.itemId);
    ASSERT_TRUE(item.itemObject);
    EXPECT_TRUE(item.itemObject->IsChildOf(*item.itemContainer));
  }
  EXPECT_EQ(1, FocusedId());
  EXPECT_TRUE(Shows(&Ui().inventoryMenuSelectButton->Object()));
}

struct LockCase {
  const char* name;
  bool unlocked;
  bool lockShown;
  const char* label;
  bool tinted;
};

class InventoryLockTest : public InventoryTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(InventoryLockTest, TheStoredFlagGivesTheBallItsLookLabelAndLock) {
  const LockCase& c = GetParam();
  Ball(1).unlocked = c.unlocked;
  ASSERT_TRUE(Open());
  const UIScrollViewItem& first = *Carousel().scrollviewItems.front();
  EXPECT_EQ(c.lockShown, Shows(Ui().lockIcon));
  EXPECT_EQ(c.label, first.itemButtonLabel->text);
  const Image* picture = first.itemObject->Object().GetComponent<Image>();
  ASSERT_TRUE(picture);
  EXPECT_EQ(c.tinted, picture->color.r < 0.5f);
  if (c.unlocked) {
    EXPECT_EQ(std::string(icons::ICON_PLAY), Ui().inventoryMenuSelectButtonIconLabel->text);
  }
}

INSTANTIATE_TEST_SUITE_P(Flags, InventoryLockTest,
                         ::testing::Values(LockCase{"Locked", false, true, "-", true},
                                           LockCase{"Unlocked", true, false, "Classic", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(InventoryTest, AFingerDragsTheCarouselOnAndItSnapsToTheBallThatStopsInTheMiddle) {
  ASSERT_TRUE(Open());
  const int before = Ticks();
  Drag(-250, 30);
  Seconds(3);
  const int focused = FocusedId();
  EXPECT_GT(focused, 1);
  const UIScrollViewItem& middle = *Carousel().GetFocusedItem();
  EXPECT_EQ(focused, middle.itemId);
  EXPECT_EQ(Carousel().GetItemPosition(middle), Carousel().contentRect->anchoredPosition);
  EXPECT_EQ(focused - 1, Ticks() - before) << "one tick per ball passed";
  EXPECT_NEAR(2.0f, middle.itemContainer->localScale.x, 0.01f);
  Drag(2000, 20);
  Seconds(3);
  EXPECT_EQ(1, FocusedId()) << "the list stops at its first ball";
}

TEST_F(InventoryTest, ADragStartingOnTheLockStillMovesTheCarousel) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Shows(Ui().lockIcon));
  const glm::vec2 from = CanvasPointer::ScreenCentreOf(*Ui().lockIcon->GetComponent<RectTransform>());
  device.TouchDown(from.x, from.y);
  Frames(1);
  device.Push({InputEvent::Kind::TOUCH_MOVE, from + glm::vec2(-200, 0)});
  Frames(1);
  device.TouchUp(from.x - 200, from.y);
  Seconds(3);
  EXPECT_GT(FocusedId(), 1);
}

TEST_F(InventoryTest, TheArrowKeysStepOneBallAndStopAtTheEnds) {
  ASSERT_TRUE(Open());
  const int steps[] = {+1, +1, -1, -1, -1};
  const int expected[] = {2, 3, 2, 1, 1};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    device.Push({steps[i] > 0 ? InputEvent::Kind::NEXT : InputEvent::Kind::PREVIOUS});
    Frames(2);
    EXPECT_EQ(expected[i], FocusedId()) << "step " << i;
  }
}

TEST_F(InventoryTest, BackGivesTheBallsToThePoolsAndTheNextOpeningStartsAgain) {
  ASSERT_TRUE(Open());
  Drag(-250, 30);
  Seconds(2);
  ASSERT_TRUE(Press("InventoryBackClicked"));
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_TRUE(Shows(Ui().mainMenu));
  EXPECT_FALSE(Shows(Ui().inventoryMenu));
  EXPECT_TRUE(Carousel().scrollviewItems.empty());
  EXPECT_FALSE(Carousel().initialized);
  ASSERT_TRUE(Open());
  EXPECT_EQ(5u, Carousel().scrollviewItems.size()) << "the same pooled cells and balls again";
  EXPECT_EQ(1, FocusedId());
}

TEST_F(InventoryTest, ShowingTheCategoryAgainLaysItOutAtOnce) {
  ASSERT_TRUE(Open());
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
  EXPECT_FALSE(Shows(Ui().inventoryMenu));
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 15));
  Ui().CurrencyAmountClicked();
  EXPECT_EQ(GAMESTATE::LOADING_INVENTORY_MENU, State());
  EXPECT_FALSE(Shows(Ui().gameEndMenu));
  ASSERT_TRUE(RunUntil([] { return FocusedId() == 1; }, 1));
  ASSERT_TRUE(Press("InventoryBackClicked"));
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
}

}  // namespace
}  // namespace vel::test
