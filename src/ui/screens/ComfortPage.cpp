/*
 * Carries values between the stored settings, the audio volumes and the page's controls. Connect
 * needs the slider pointers filled in first, since a null slider is skipped and stays unwired.
 * Refresh reads the stored values into the controls; the two click handlers go the other way,
 * storing the flipped value and then redrawing only their own switch.
 */
#include "ui/screens/ComfortPage.h"

#include "data/DataManager.h"
#include "platform/ui/Canvas.h"
#include "services/AudioManager.h"
#include "services/MotionPreference.h"
#include "ui/MenuActions.h"
#include "ui/Slider.h"

namespace vel {

using namespace menu_actions;

namespace {
constexpr float KNOB_TRAVEL = 0.25f;  // of the switch's width, either side of its middle
}  // namespace

void ComfortPage::Connect() {
  if (musicSlider) {
    // While the slider moves only the volume heard changes; the setting is stored once, when the
    // value settles.
    musicSlider->onValueChanged = [](int percent) { AudioManager::Instance().SetMusicVolume(percent); };
    musicSlider->onValueSettled = [](int percent) {
      DataManager::Instance().SetSettingsMusicVolume(percent);
      AudioManager::Instance().SetMusicVolume(percent);
    };
  }
  if (soundSlider) {
    soundSlider->onValueChanged = [](int percent) { AudioManager::Instance().SetSoundVolume(percent); };
    // The click is heard at the level just set.
    soundSlider->onValueSettled = [](int percent) {
      DataManager::Instance().SetSettingsSoundVolume(percent);
      AudioManager::Instance().SetSoundVolume(percent);
      Click(SOUND::BUTTON_CLICK);
    };
  }
}

// A run held still by the command line does not change what the switch shows.
bool ComfortPage::ReduceMotionOn() {
  switch (DataManager::Instance().GetSettingsReduceMotion()) {
    case MotionChoice::REDUCE:
      return true;
    case MotionChoice::FULL:
      return false;
    default:
      // With no choice stored the desktop decides: animations off there shows as reduce motion on.
      return MotionPreference::desktopAnimations == false;
  }
}

void ComfortPage::Refresh() const {
  const DataManager& data = DataManager::Instance();
  if (musicSlider) musicSlider->SetValue(data.GetSettingsMusicVolume());
  if (soundSlider) soundSlider->SetValue(data.GetSettingsSoundVolume());
  ShowReduceMotion();
  ShowSwitch(colourSafe, data.GetSettingsColourSafe());
}

void ComfortPage::ShowReduceMotion() const { ShowSwitch(reduceMotion, ReduceMotionOn()); }

void ComfortPage::ShowSwitch(const Switch& part, bool on) const {
  if (part.face) part.face->color = on ? switchOnColor : switchOffColor;
  if (part.knob && part.face) {
    // The offset follows the face's present width: a face 200 wide puts the knob at 50 or -50.
    const float width = part.face->Object().GetComponent<RectTransform>()->Rect().width;
    part.knob->anchoredPosition.x = (on ? KNOB_TRAVEL : -KNOB_TRAVEL) * width;
  }
}

void ComfortPage::ReduceMotionClicked() const {
  Click(SOUND::BUTTON_TOGGLE);
  // Flips what the switch shows, not what is stored, so a first press under the desktop's setting
  // stores the opposite of it as the player's answer.
  const bool on = !ReduceMotionOn();
  DataManager::Instance().SetSettingsReduceMotion(on);
  ShowSwitch(reduceMotion, on);
}

void ComfortPage::ColourSafeClicked() const {
  Click(SOUND::BUTTON_TOGGLE);
  DataManager& data = DataManager::Instance();
  const bool on = !data.GetSettingsColourSafe();
  data.SetSettingsColourSafe(on);
  ShowSwitch(colourSafe, on);
}

}  // namespace vel
