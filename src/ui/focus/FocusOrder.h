#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "platform/Input.h"

namespace vel {

class Button;

// The order the keys step through a menu's buttons: reading order, rows from
// the top and each row from the left, starting at the menu's main button and
// coming round to the buttons above it last.
class FocusOrder {
 public:
  struct Place {
    Button* button;
    ScreenRect rect;  // where it is drawn, pixels from the bottom-left
  };

  // Orders the buttons in place. The main button is the first of mainButtons
  // among them, else the first bound to one of firstHandlers, else the first
  // in reading order.
  static void Sort(std::vector<Place>& places, std::span<Button* const> mainButtons,
                   std::span<const std::string_view> firstHandlers);
};

}  // namespace vel
