#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace vel {

// Something on a canvas to press. A touch that begins and ends on it clicks
// it; a graphic drawn over it takes the touch instead. The handler names the
// operation it is bound to, so scripts and the bot can find it by name.
class Button : public Component {
 public:
  bool interactable = true;
  std::string handler;
  std::function<void()> onClick;
  // Every click of every button, before its handler runs: scripts see that a press landed.
  static inline Event<const Button&> OnClicked;

  void Click() {
    OnClicked.Raise(*this);
    if (onClick) onClick();
  }
};

}  // namespace vel
