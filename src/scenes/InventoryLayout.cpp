/*
 * Builds the inventory menu: a dimmed background, a shelf with a carousel of balls, the lock, and
 * the buttons to choose a ball or go back. BuildCarousel joins two components on one object, a
 * ScrollRect that reports drags and taps and a UIScrollView that answers them. The cells and balls
 * are not made here but described in BuildInventoryPools. The lock, select button and notice start
 * hidden inside a menu that is hidden too, so each has to be shown by itself.
 */
#include "platform/ui/ScrollRect.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/UIManager.h"
#include "ui/UIScrollView.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

constexpr float CAROUSEL_HEIGHT = 420.0f;
constexpr float CAROUSEL_CENTRE_Y = 60.0f;
constexpr int BALLS_ON_SCREEN = 3;
// From the focused ball's middle to the lock's. That is about 170 units along the diagonal, while
// the ball's radius of 110 at double size and the badge's 55 make 165, so only some 5 units are
// left between them.
constexpr glm::vec2 LOCK_OFFSET{120, 120};

// The carousel spans the canvas's width; a finger anywhere on it drags it,
// and a tap on a neighbouring ball turns the carousel to that ball.
UIScrollView& BuildCarousel(SceneObject& menu, RectTransform& canvas) {
  using namespace ui_build;
  // The width of 0 is only a start; fullWidth and canvasRect below tie the carousel to the width
  // it should span.
  RectTransform& viewport =
      MakeRect("Carousel", menu, CENTRE, CENTRE, CENTRE, {0, CAROUSEL_CENTRE_Y}, {0, CAROUSEL_HEIGHT});
  // Draws nothing with an alpha of 0, but gives the viewport a surface for fingers. Its
  // raycastTarget is therefore not cleared, unlike that of the shelf and the lock.
  AddImage(viewport, {1, 1, 1, 0});
  RectTransform& content =
      MakeRect("Content", viewport.Object(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, CAROUSEL_HEIGHT});
  auto& scrollRect = viewport.Object().AddComponent<ScrollRect>();
  scrollRect.viewport = &viewport;
  scrollRect.content = &content;
  auto& list = viewport.Object().AddComponent<UIScrollView>();
  list.canvasRect = &canvas;
  list.scrollViewRect = &viewport;
  list.scrollRect = &scrollRect;
  list.contentRect = &content;
  list.type = SCROLL_VIEW::ITEMS;
  // The same direction for both orientations, so turning the device does not change how the list
  // scrolls.
  list.landscapeScrollDirection = ORIENTATION::HORIZONTAL;
  list.portraitScrollDirection = ORIENTATION::HORIZONTAL;
  list.fullWidth = true;
  list.itemsOnScreen = BALLS_ON_SCREEN;
  list.scaleItems = true;
  list.arrowKeys = true;
  // The callbacks hold list by reference, which works because both components sit on the same
  // object.
  scrollRect.onBeginDrag = [&list] { list.OnBeginDrag(); };
  scrollRect.onEndDrag = [&list] { list.OnEndDrag(); };
  scrollRect.onTap = [&list](glm::vec2 screenPoint) { list.FocusOnItemAt(screenPoint); };
  return list;
}

}  // namespace

void BuildInventoryMenu(UIManager& ui, SceneObject& safeArea) {
  using namespace ui_build;
  RectTransform& menu = MakeFullRect("InventoryMenu", safeArea);
  ui.inventory.root = &menu.Object();
  MakeDimmer("Background", menu.Object());
  RectTransform& title = MakeRect("Title", menu.Object(), TOP, TOP, {0.5f, 1}, {0, -200}, {700, 120});
  Text& name = AddLocalizedText(title, text_keys::INVENTORY, 90, WHITE);
  name.bold = true;
  name.shadowColor = SHADOW;
  name.raycastTarget = false;

  // A shelf the balls stand on, across the screen.
  RectTransform& shelf = MakeRect("Shelf", menu.Object(), {0, 0.5f}, {1, 0.5f}, CENTRE,
                                  {0, CAROUSEL_CENTRE_Y}, {0, CAROUSEL_HEIGHT});
  AddImage(shelf, BADGE).raycastTarget = false;

  // The carousel's canvas is in fact the safe area's rectangle, so its width follows the safe
  // area.
  auto* canvasRect = safeArea.GetComponent<RectTransform>();
  ui.inventory.scrollView = &BuildCarousel(menu.Object(), *canvasRect);

  // At the focused ball's upper right, clear of it: the balls are drawn over
  // the canvas and would hide what they overlap.
  RectTransform& lock = MakeRect("LockIcon", menu.Object(), CENTRE, CENTRE, CENTRE,
                                 {LOCK_OFFSET.x, CAROUSEL_CENTRE_Y + LOCK_OFFSET.y}, {110, 110});
  // A drag that starts on the lock still drags the carousel under it.
  Image& badge = AddImage(lock, INK);
  // Half of the 110 wide square, which makes the badge a circle.
  badge.cornerRadius = 55;
  badge.raycastTarget = false;
  Text& glyph = AddText(lock, std::string(icons::ICON_LOCK), 60, WHITE);
  glyph.raycastTarget = false;
  ui.inventory.lockIcon = &lock.Object();
  lock.Object().SetActive(false);

  Button& select = MakeButton(menu.Object(), "InventoryMenuSelectButtonClicked", BOTTOM, {0, 330}, {300, 150},
                              PRIMARY, icons::ICON_PLAY, {}, 70);
  select.onClick = [&ui] { ui.InventoryMenuSelectButtonClicked(); };
  ui.inventory.selectButton = &select;
  // Depends on MakeButton naming its icon's child "Icon" and putting a Text on it; neither result
  // is checked.
  ui.inventory.selectButtonIconLabel = select.Object().FindChild("Icon")->GetComponent<Text>();
  RectTransform& caption = MakeFullRect("Caption", select.Object());
  ui.inventory.selectButtonLabel = &AddText(caption, "", 56, WHITE);
  ui.inventory.selectButtonLabel->raycastTarget = false;
  ui.mainButtons.push_back(&select);
  // Read while the button still stands where it was built, so that code moving it can bring it
  // back.
  ui.inventory.selectButtonRest = select.Object().GetComponent<RectTransform>()->anchoredPosition;
  select.Object().SetActive(false);

  RectTransform& notice = MakeRect("Notice", menu.Object(), BOTTOM, BOTTOM, {0.5f, 0}, {0, 420}, {700, 70});
  ui.inventory.noticeLabel = &AddText(notice, "", 40, GOLD);
  ui.inventory.noticeLabel->bold = true;
  ui.inventory.noticeLabel->shadowColor = SHADOW;
  ui.inventory.noticeLabel->raycastTarget = false;
  notice.Object().SetActive(false);

  Button& back = MakeButton(menu.Object(), "InventoryBackClicked", BOTTOM, {0, 150}, {150, 130}, SECONDARY,
                            icons::ICON_BACK, {}, 64);
  back.onClick = [&ui] { ui.InventoryBackClicked(); };
  menu.Object().SetActive(false);
}

}  // namespace vel
