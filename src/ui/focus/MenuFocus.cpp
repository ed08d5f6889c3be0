/*
 * Moves a focus over the buttons that can be pressed now and clicks the focused one. In an open
 * menu each Update gathers the buttons afresh, settles the focus, applies a step, then a press,
 * and places the ring last. The first button in the sorted order stands for the menu: when it
 * changes, the stack of menus left tells whether an earlier one has come back.
 */
#include "ui/focus/MenuFocus.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {

namespace {

// Dark round bright, so the ring reads on the light menus and the dark dimmer alike.
constexpr Color RING_OUTER{0.08f, 0.09f, 0.16f, 1.0f};
constexpr Color RING_INNER{1.0f, 0.84f, 0.1f, 1.0f};
constexpr float RING_OUTER_WIDTH = 12.0f, RING_INNER_WIDTH = 7.0f, RING_GAP = 6.0f;  // canvas units

void AddBars(SceneObject& ring, float width, Color color) {
  struct Side {
    glm::vec2 anchorMin, anchorMax, pivot, size;
  };
  // Each pivot lies on the edge its bar is anchored to, so the width grows inward and the bars
  // stay within the ring's rectangle. The zero in each size lets the bar run the full length of
  // its side.
  const std::array<Side, 4> sides{{{{0, 1}, {1, 1}, {0.5f, 1}, {0, width}},
                                   {{0, 0}, {1, 0}, {0.5f, 0}, {0, width}},
                                   {{0, 0}, {0, 1}, {0, 0.5f}, {width, 0}},
                                   {{1, 0}, {1, 1}, {1, 0.5f}, {width, 0}}}};
  for (const Side& side : sides) {
    SceneObject& bar = SceneObject::Create("FocusRingBar", &ring.transform);
    auto& rect = bar.AddComponent<RectTransform>();
    rect.SetAnchors(side.anchorMin, side.anchorMax);
    rect.pivot = side.pivot;
    rect.sizeDelta = side.size;
    auto& image = bar.AddComponent<Image>();
    image.color = color;
    // The ring marks a button; touches go through it to the button.
    image.raycastTarget = false;
  }
}

}  // namespace

bool MenuFocus::TakesKeysIn(GAMESTATE state) {
  switch (state) {
    case GAMESTATE::NONE:
    case GAMESTATE::INITIALIZING:
    case GAMESTATE::LOADING_GAMEPLAY:
    case GAMESTATE::PLAYING:
    case GAMESTATE::PLAYING_CONTINUE:
    case GAMESTATE::LOADING_NEXT_LEVEL:
    case GAMESTATE::LOADING_PLAY_AGAIN:
    case GAMESTATE::RETURNING_TO_GAMEPLAY:
      return false;
    // A state not listed above takes the keys, so a new state of play must be added to the list.
    default:
      return true;
  }
}

void MenuFocus::BuildRing(Canvas& target) {
  canvas = &target;
  SceneObject& object = SceneObject::Create("FocusRing", &target.Object().transform);
  ring = &object.AddComponent<RectTransform>();
  // Anchor and pivot at the bottom-left corner let PlaceRing write the low corner as the position
  // and the full size as sizeDelta.
  ring->SetAnchors({0, 0}, {0, 0});
  ring->pivot = {0, 0};
  AddBars(object, RING_OUTER_WIDTH, RING_OUTER);
  AddBars(object, RING_INNER_WIDTH, RING_INNER);
  object.SetActive(false);
}

bool MenuFocus::RingShown() const { return ring && ring->Object().ActiveSelf(); }

void MenuFocus::Gather() {
  CanvasPointer::PressableButtons(pressable);
  places.clear();
  for (Button* button : pressable) {
    const auto* rect = button->Object().GetComponent<RectTransform>();
    if (rect) places.push_back({button, CanvasPointer::ScreenRectOf(*rect)});
  }
  FocusOrder::Sort(places, mainButtons, FIRST_HANDLERS);
}

bool MenuFocus::Shows(const Button* button) const {
  return std::any_of(places.begin(), places.end(), [&](const auto& p) { return p.button == button; });
}

Button* MenuFocus::FocusForNewMenu(const Button* main) {
  // Leaving menu A with the focus on its third button pushes that pair; when A's main button is
  // first again, the focus returns to the third if it still shows. A moment with no buttons also
  // pushes, so the same menu regains its focus afterwards.
  const auto under = std::find_if(left.begin(), left.end(), [&](const Left& l) { return l.main == main; });
  if (under != left.end()) {
    Button* before = under->focused;
    // Entries above the one found go too, as those menus were closed with it.
    left.erase(under, left.end());
    if (Shows(before)) return before;
  } else if (lastMain) {
    left.push_back({lastMain, focused});
  }
  return main ? places.front().button : nullptr;
}

void MenuFocus::Step(int step) {
  if (places.empty()) return;
  const auto at =
      std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.button == focused; });
  const auto count = static_cast<long>(places.size());
  // Adding count keeps a step back from going negative: of 5 buttons, index 0 with step -1 gives
  // 4, and index 4 with step 1 gives 0. A focus not among the places goes to the first.
  const long index = at == places.end() ? 0 : (at - places.begin() + step + count) % count;
  focused = places[static_cast<std::size_t>(index)].button;
}

void MenuFocus::Update(bool menuOpen, bool carouselTakesSideSteps) {
  if (!menuOpen) {
    places.clear();
    focused = nullptr;
    lastMain = nullptr;
    left.clear();
    Input::keysPressFocus = false;
    if (ring) ring->Object().SetActive(false);
    return;
  }
  Gather();
  // Another menu, or the focused button gone: the focus starts again at the
  // main button, or goes back to where it stood in the menu come back to.
  const Button* main = places.empty() ? nullptr : places.front().button;
  if (main != lastMain) {
    focused = FocusForNewMenu(main);
  } else if (!Shows(focused)) {
    focused = main ? places.front().button : nullptr;
  }
  // Set only now, because FocusForNewMenu needs the old value to record the menu being left.
  lastMain = main;

  const int step = carouselTakesSideSteps && Input::SideStepPressed() != 0 ? 0 : Input::StepPressed();
  if (step != 0) {
    Step(step);
    ringWanted = true;
  }
  // Comes after the step, so a pointer used in the same frame hides the ring.
  if (Input::PointerUsed()) ringWanted = false;
  Input::keysPressFocus = focused != nullptr;
  if (Input::SubmitPressed() && focused) {
    ringWanted = ringWanted || !Input::PointerUsed();
    // If the click opens another menu, its buttons are gathered at the next Update; the ring below
    // still uses this frame's places.
    focused->Click();
  }
  PlaceRing();
}

void MenuFocus::PlaceRing() {
  if (!ring) return;
  const auto at =
      std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.button == focused; });
  const bool show = ringWanted && at != places.end();
  ring->Object().SetActive(show);
  if (!show) return;
  // Places are in pixels and the ring in canvas units. At scale 2 a button from 100 to 300 pixels
  // spans 50 to 150 units, and the pad of 18 makes the ring 32 to 168. A scale of zero counts as
  // 1, to avoid dividing by it.
  const float scale = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  const float pad = RING_GAP + RING_OUTER_WIDTH;
  // A button at the canvas's edge keeps its whole ring, drawn over its own edge there.
  const CanvasRect room = canvas->Rect();
  const glm::vec2 low = glm::max(glm::vec2(at->rect.x, at->rect.y) / scale - pad, glm::vec2(room.x, room.y));
  const glm::vec2 high =
      glm::min(glm::vec2(at->rect.x + at->rect.width, at->rect.y + at->rect.height) / scale + pad,
               glm::vec2(room.x + room.width, room.y + room.height));
  ring->anchoredPosition = low;
  ring->sizeDelta = high - low;
}

}  // namespace vel
