#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

namespace vel {

// On the cross-promotion panel: its close button and its advert image call
// these, and whoever runs the panel listens.
class CrosspromoAdScript : public Component {
 public:
  static inline Event<> OnCrosspromoAdCloseClicked;
  static inline Event<> OnCrosspromoAdClicked;

  void CloseClicked() { OnCrosspromoAdCloseClicked.Raise(); }
  void AdClicked() { OnCrosspromoAdClicked.Raise(); }
};

}  // namespace vel
