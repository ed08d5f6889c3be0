/*
 * Checks the scrolling list of the menus: its layout, which cell has the focus, gliding and
 * snapping, focus reports, scaling and linked lists. MakeList builds a small list on the game's
 * main canvas and lays it out at once, so tests can set positions directly and run frames only
 * where movement matters. Most numbers follow from a viewport of 1000 by 400, which gives cells
 * 200 wide.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/ui/ScrollRect.h"
#include "ui/CanvasConfig.h"
#include "ui/UIScrollView.h"
#include "ui/UIScrollViewItem.h"
#include "ui/UiBuild.h"

namespace vel::test {
namespace {

// A list of plain cells on the game's canvas, laid out by hand instead of a
// frame after it appears.
class ScrollViewTest : public MenuFixture {
 protected:
  // Builds viewport, content and cells in that order, each the parent of the next, and returns the
  // list, which lives on the viewport object. TearDown destroys it.
  UIScrollView& MakeList(glm::vec2 viewportSize, int count, ORIENTATION direction,
                         SCROLL_VIEW type = SCROLL_VIEW::ITEMS) {
    using namespace ui_build;
    SceneObject& canvas = Ui().canvasMainConfig->canvas->Object();
    RectTransform& viewport =
        MakeRect("TestList", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, viewportSize);
    AddImage(viewport, {1, 1, 1, 0});
    RectTransform& content =
        MakeRect("Content", viewport.Object(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 0});
    auto& scroll = viewport.Object().AddComponent<ScrollRect>();
    scroll.viewport = &viewport;
    scroll.content = &content;
    auto& list = viewport.Object().AddComponent<UIScrollView>();
    list.scrollViewRect = &viewport;
    list.scrollRect = &scroll;
    list.contentRect = &content;
    list.type = type;
    // The same direction for both orientations, so the orientation passed to Init does not affect
    // the layout.
    list.landscapeScrollDirection = list.portraitScrollDirection = direction;
    scroll.onBeginDrag = [&list] { list.OnBeginDrag(); };
    scroll.onEndDrag = [&list] { list.OnEndDrag(); };
    for (int i = 0; i < count; ++i) {
      RectTransform& cell = MakeRect("Cell", content.Object(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
      cell.Object().AddComponent<UIScrollViewItem>().itemRect = &cell;
    }
    // Comes after the cells and links are in place, since the layout depends on them.
    list.Init(true, ORIENTATION::VERTICAL);
    made.push_back(&viewport.Object());
    return list;
  }
  // The lists hang on the game's canvas, so they go before the game does.
  void TearDown() override {
    for (SceneObject* object : made) SceneObject::Destroy(*object);
    MenuFixture::TearDown();
  }
  // Counts the focus changes the list reports.
  int Reports(UIScrollView& list, const std::function<void()>& play) {
    // Listens only while play runs, and ignores other lists because the event is shared by all of
    // them.
    int reports = 0;
    UIScrollView::OnScrollViewFocused.Add(this, [&](UIScrollView& from, UIScrollViewItem&) {
      if (&from == &list) ++reports;
    });
    play();
    UIScrollView::OnScrollViewFocused.Remove(this);
    return reports;
  }
  std::vector<SceneObject*> made;
};

struct LayoutCase {
  const char* name;
  glm::vec2 viewport;
  int items;
  ORIENTATION direction;
  glm::vec2 cell;
  glm::vec2 content;
  glm::vec2 firstCell;  // top-left corner in the content
};

class ScrollViewLayoutTest : public ScrollViewTest, public ::testing::WithParamInterface<LayoutCase> {};

// A cell is a fifth of the viewport along the scroll direction, rounded down, with two cells of
// padding at each end. For 1000 and 7 items that is 200 per cell and 7 * 200 + 2 * 400 = 2200 of
// content, with the first cell at 400. For 1001 the cell is still 200, and 3 items give 1400.
// Vertical lists run downwards, so their first cell is at -400.
TEST_P(ScrollViewLayoutTest, CellsFillTheViewportAndPadLetsTheEndsReachTheMiddle) {
  const LayoutCase& c = GetParam();
  UIScrollView& list = MakeList(c.viewport, c.items, c.direction);
  EXPECT_EQ(c.cell, list.CellSize());
  EXPECT_EQ(c.content, list.contentRect->sizeDelta);
  EXPECT_EQ(c.firstCell, list.scrollviewItems.front()->itemRect->anchoredPosition);
  EXPECT_EQ(c.items, list.scrollviewItemCount);
  EXPECT_EQ(c.direction == ORIENTATION::HORIZONTAL, list.scrollRect->horizontal);
  EXPECT_EQ(c.direction == ORIENTATION::VERTICAL, list.scrollRect->vertical);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ScrollViewLayoutTest,
    ::testing::Values(
        LayoutCase{"Horizontal", {1000, 400}, 7, ORIENTATION::HORIZONTAL, {200, 400}, {2200, 400}, {400, 0}},
        LayoutCase{"Vertical", {400, 1000}, 7, ORIENTATION::VERTICAL, {400, 200}, {400, 2200}, {0, -400}},
        LayoutCase{"OddWidthFloorsTheCells",
                   {1001, 400},
                   3,
                   ORIENTATION::HORIZONTAL,
                   {200, 400},
                   {1400, 400},
                   {400, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

struct FocusCase {
  float contentX;
  int focused;
};

class ScrollViewFocusTest : public ScrollViewTest, public ::testing::WithParamInterface<FocusCase> {};

// Cell i is in the middle when the content is at -200 * i, and the nearest cell wins. So -99 is
// still cell 0, -100 is already cell 1 and -250 is cell 1. Positions past either end, such as 300
// or -5000, give the first or last cell.
TEST_P(ScrollViewFocusTest, TheCellUnderTheMiddleHasTheFocusClampedToTheList) {
  UIScrollView& list = MakeList({1000, 400}, 7, ORIENTATION::HORIZONTAL);
  // No frame runs after this, so snapping cannot move the content before the check.
  list.contentRect->anchoredPosition.x = GetParam().contentX;
  EXPECT_EQ(GetParam().focused, list.GetFocusedItem()->index);
}

INSTANTIATE_TEST_SUITE_P(Positions, ScrollViewFocusTest,
                         ::testing::Values(FocusCase{-250, 1}, FocusCase{0, 0}, FocusCase{-99, 0},
                                           FocusCase{-100, 1}, FocusCase{-1200, 6}, FocusCase{300, 0},
                                           FocusCase{-5000, 6}));

TEST_F(ScrollViewTest, AReleaseAt600GlidesWithoutSnappingUntilBelow500ThenRestsOnACell) {
  UIScrollView& list = MakeList({1000, 400}, 7, ORIENTATION::HORIZONTAL);
  list.contentRect->anchoredPosition.x = -250;
  list.scrollRect->velocity.x = -600;
  float x = list.contentRect->anchoredPosition.x;
  int gliding = 0;
  // Each frame slows the glide before it moves the list.
  const float slowing = std::pow(list.scrollRect->decelerationRate, 1.0f / 60.0f);
  // Looks one frame ahead: the speed is slowed first and then compared with the snap limit, so the
  // loop ends before the frame in which snapping may take over.
  while (std::abs(list.scrollRect->velocity.x) * slowing >= list.snapMaxDistance) {
    const float speed = list.scrollRect->velocity.x;
    Frames(1);
    const float moved = list.contentRect->anchoredPosition.x - x;
    EXPECT_LT(moved, 0) << "only the glide moves it, on towards the later cells";
    // At 600 a second a frame moves the list about 10. The 5 percent allows for the slowing within
    // the frame.
    EXPECT_NEAR(speed / 60.0f, moved, std::abs(speed) / 60.0f * 0.05f);
    x = list.contentRect->anchoredPosition.x;
    ++gliding;
  }
  // Keeps the test from passing with a loop that hardly ran.
  EXPECT_GT(gliding, 3);
  Seconds(4);
  const float rest = list.contentRect->anchoredPosition.x;
  EXPECT_EQ(rest, list.GetItemPosition(*list.GetFocusedItem()).x) << "on a cell exactly";
  // The list started at -250, nearest to cell 1 at -200, so resting at -400 or beyond means cell 2
  // or later.
  EXPECT_LE(rest, -400) << "the glide carried it past the cell it started on";
}

TEST_F(ScrollViewTest, AFocusChangeIsReportedOnceNotEveryFrame) {
  UIScrollView& list = MakeList({1000, 400}, 7, ORIENTATION::HORIZONTAL);
  // Snapping would pull the content towards a cell between the steps.
  list.snap = false;
  // Lets the list settle on its first cell before counting starts.
  Frames(1);
  const int reports = Reports(list, [&] {
    // Moves from 0 to -590, and the focus changes at -100, -300 and -500, which makes three
    // reports. The idle frames afterwards must add none.
    for (int frame = 0; frame < 60; ++frame) {
      list.contentRect->anchoredPosition.x = -frame * 10.0f;  // three cells in a second
      Frames(1);
    }
    Frames(30);
  });
  EXPECT_EQ(3, reports);
}

TEST_F(ScrollViewTest, AnEmptyListLaysOutAndStandsStill) {
  UIScrollView& list = MakeList({1000, 400}, 0, ORIENTATION::HORIZONTAL);
  EXPECT_EQ(nullptr, list.GetFocusedItem());
  EXPECT_EQ(0, Reports(list, [&] { Frames(10); }));
  // Without cells only the padding remains, two times 400.
  EXPECT_EQ(glm::vec2(800, 400), list.contentRect->sizeDelta);
}

TEST_F(ScrollViewTest, TheFocusedCellGrowsTowardsTwiceItsSizeAndTheOthersShrinkBack) {
  UIScrollView& list = MakeList({1000, 400}, 3, ORIENTATION::HORIZONTAL);
  list.scaleItems = true;
  // The plain cells have no container of their own, so the cell itself is the part that gets
  // scaled.
  for (UIScrollViewItem* item : list.scrollviewItems) item->itemContainer = &item->GetTransform();
  Seconds(1);
  EXPECT_NEAR(2.0f, list.scrollviewItems[0]->itemContainer->localScale.x, 0.01f);
  EXPECT_EQ(list.focusedItemPosition, list.scrollviewItems[0]->itemContainer->localPosition);
  list.FocusOnItemInstantly(*list.scrollviewItems[2], false, false);
  Seconds(1);
  EXPECT_NEAR(1.0f, list.scrollviewItems[0]->itemContainer->localScale.x, 0.01f);
  EXPECT_NEAR(2.0f, list.scrollviewItems[2]->itemContainer->localScale.x, 0.01f);
}

// One change of focus in the sending list and the entry that the other list must move to.
struct LinkCase {
  const char* name;
  SCROLL_VIEW sender;
  int senderCategory;
  int expectedFocus;  // index in the receiving list
};

class LinkedScrollViewTest : public ScrollViewTest, public ::testing::WithParamInterface<LinkCase> {};

// Categories 0 and 1; items 0..2 in category 0 and 3..5 in category 1.
TEST_P(LinkedScrollViewTest, AChangeInOneListFocusesTheMatchingEntryOfTheOther) {
  const LinkCase& c = GetParam();
  UIScrollView& categories = MakeList({1000, 400}, 2, ORIENTATION::HORIZONTAL, SCROLL_VIEW::CATEGORY);
  UIScrollView& items = MakeList({1000, 400}, 6, ORIENTATION::HORIZONTAL, SCROLL_VIEW::ITEMS);
  for (UIScrollViewItem* item : items.scrollviewItems) item->itemCategoryId = item->index / 3;
  // Linked both ways, so the same setup serves either sender. It also means that a follower which
  // reported its own move would call back to the sender.
  categories.linkedScrollViews = {&items};
  items.linkedScrollViews = {&categories};
  UIScrollView& sender = c.sender == SCROLL_VIEW::CATEGORY ? categories : items;
  UIScrollView& receiver = c.sender == SCROLL_VIEW::CATEGORY ? items : categories;
  UIScrollViewItem* from = nullptr;
  for (UIScrollViewItem* item : sender.scrollviewItems) {
    const int category = item->isCategory ? item->categoryId : item->itemCategoryId;
    // Takes the first match, so category 1 in the item list means item 3.
    if (category == c.senderCategory && !from) from = item;
  }
  ASSERT_TRUE(from);
  int receiverReports = 0;
  UIScrollView::OnScrollViewFocused.Add(this, [&](UIScrollView& list, UIScrollViewItem&) {
    if (&list == &receiver) ++receiverReports;
  });
  sender.FocusOnItemInstantly(*from, true, true);
  UIScrollView::OnScrollViewFocused.Remove(this);
  ASSERT_TRUE(receiver.focusChild);
  EXPECT_EQ(c.expectedFocus, receiver.focusChild->index);
  // No frame has run since the change, so the follower must have jumped there and not be on its
  // way.
  EXPECT_EQ(receiver.GetItemPosition(*receiver.focusChild), receiver.contentRect->anchoredPosition);
  EXPECT_EQ(0, receiverReports) << "the follower moves quietly";
}

// Category 1 brings up item 3, the first of its items, and item 3 brings up category 1.
INSTANTIATE_TEST_SUITE_P(Links, LinkedScrollViewTest,
                         ::testing::Values(LinkCase{"ItemsFollowACategory", SCROLL_VIEW::CATEGORY, 1, 3},
                                           LinkCase{"CategoriesFollowAnItem", SCROLL_VIEW::ITEMS, 1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vel::test
