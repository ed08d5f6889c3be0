#pragma once
#include "platform/Color.h"

namespace vel {

class Image;
class RectTransform;
class SceneObject;
class Slider;

// The settings page of the music's and the sounds' volumes and of the two
// comfort switches, reduce motion and colour-blind-safe colours. It reads the
// settings each time it is shown; the sliders are heard as they move.
class ComfortPage {
 public:
  // An on/off switch: its face takes the colour of its state, its knob stands at that side.
  struct Switch {
    Image* face = nullptr;
    RectTransform* knob = nullptr;
  };
  SceneObject* page = nullptr;
  Slider* musicSlider = nullptr;
  Slider* soundSlider = nullptr;
  Switch reduceMotion;
  Switch colourSafe;
  Color switchOnColor{};
  Color switchOffColor{};

  // Wires the sliders to the settings and the speakers.
  void Connect();
  void Refresh() const;
  // Shows the reduce-motion switch again, as the desktop's own switch may have moved it.
  void ShowReduceMotion() const;
  void ReduceMotionClicked() const;
  void ColourSafeClicked() const;
  // The switch shows the player's own answer, or until there is one the desktop's.
  static bool ReduceMotionOn();

 private:
  void ShowSwitch(const Switch& part, bool on) const;
};

}  // namespace vel
