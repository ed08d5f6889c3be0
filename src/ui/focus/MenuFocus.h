#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "config/Enums.h"
#include "ui/focus/FocusOrder.h"

namespace vel {

class Button;
class Canvas;
class RectTransform;

// The keyboard's and the pad's focus over the buttons of the open menu: the
// buttons a touch would press now, in FocusOrder. The steps move it round,
// the press key clicks it, and a ring drawn on the canvas shows it once the
// keys are used, until the pointer is. A menu that opens starts at its main
// button; when it closes, the focus goes back to where it stood under it,
// the button that opened it.
class MenuFocus {
 public:
  // Buttons that come first where no main button shows (the exit question's No).
  static constexpr std::array<std::string_view, 1> FIRST_HANDLERS{"ExitGameMenuNoClicked"};

  explicit MenuFocus(const std::vector<Button*>& mainButtons) : mainButtons(mainButtons) {}

  // Whether the menus' buttons take the keys in a state: not in play, nor on
  // the way into it, where the space bar is the finger.
  static bool TakesKeysIn(GAMESTATE state);

  // This frame's keys. In play (menuOpen false) the focus lets go of them; a
  // carousel that takes left and right leaves the focus the other steps.
  void Update(bool menuOpen, bool carouselTakesSideSteps);
  // Draws the ring on this canvas, over everything on it.
  void BuildRing(Canvas& canvas);

  Button* Focused() const { return focused; }
  std::span<const FocusOrder::Place> Order() const { return places; }
  bool RingShown() const;
  bool RingBuilt() const { return ring != nullptr; }
  const RectTransform* Ring() const { return ring; }

 private:
  const std::vector<Button*>& mainButtons;
  std::vector<Button*> pressable;
  std::vector<FocusOrder::Place> places;
  Button* focused = nullptr;
  const Button* lastMain = nullptr;
  // Where the focus stood in each menu under the open one, bottom first.
  struct Left {
    const Button* main;
    Button* focused;
  };
  std::vector<Left> left;
  bool ringWanted = false;
  Canvas* canvas = nullptr;
  RectTransform* ring = nullptr;

  void Gather();
  bool Shows(const Button* button) const;
  // The focus when another menu's main button has become the main one.
  Button* FocusForNewMenu(const Button* main);
  void Step(int step);
  void PlaceRing();
};

}  // namespace vel
