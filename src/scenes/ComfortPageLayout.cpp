/*
 * Lays out the settings page with two volume sliders, two comfort switches and a back button, and
 * stores their parts in the UIManager's comfort settings. Small helpers build a caption, a slider
 * and a switch row from a text key and a height on the page. The page is connected once its
 * references are filled in, and is left hidden. In each control one object takes the touches,
 * while the texts and shapes drawn on it let them through.
 */
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/Slider.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

constexpr float ROW_WIDTH = 560.0f;
constexpr float TRACK_WIDTH = 400.0f;
constexpr float TRACK_HEIGHT = 22.0f;
// The track takes touches over more than its drawn bar, so a finger need not hit the thin line;
// it sits far enough under its caption that the keys' ring round it leaves the caption clear.
constexpr float TRACK_TOUCH_HEIGHT = 70.0f;
// Measured from the caption's top to the track's centre. The caption is 56 high and the touch area
// reaches 35 above its centre, which leaves 110 - 35 - 56 = 19 units between them.
constexpr float TRACK_UNDER_CAPTION = 110.0f;
constexpr float KNOB_SIZE = 54.0f;
constexpr glm::vec2 SWITCH_SIZE{130, 70};
constexpr glm::vec2 SWITCH_ROW{ROW_WIDTH, 110};
constexpr Color ROW_TINT{0.16f, 0.63f, 0.75f, 0.12f};
constexpr Color TRACK_COLOR{0.82f, 0.85f, 0.88f, 1};

// The text key also serves as the object's name. A long translation shrinks to fit the row instead
// of wrapping down into the track.
Text& AddCaption(SceneObject& page, std::string_view key, float y) {
  RectTransform& rect =
      ui_build::MakeRect(std::string(key), page, TOP, TOP, {0.5f, 1}, {0, y}, {ROW_WIDTH, 56});
  Text& caption = AddLocalizedText(rect, key, 40, INK);
  caption.bold = true;
  caption.align = Text::Align::LEFT;
  caption.wrap = false;
  caption.shrinkToFit = true;
  caption.raycastTarget = false;
  return caption;
}

// A bar with its filled share, a round knob and the value beside it. The
// track is a button too, so the keys' focus can stop on it.
Slider& MakeSlider(SceneObject& page, const std::string& handler, std::string_view key, float y) {
  using namespace ui_build;
  AddCaption(page, key, y);
  // Moves the track left so that its bar starts where the caption does: the centre lies at (400 -
  // 560) / 2 = -80, so the bar runs from -280 to 120. The touch area is one knob wider, 27 units
  // at each end, which covers the knob when it stands at either end of the bar.
  const float trackX = (TRACK_WIDTH - ROW_WIDTH) * 0.5f;
  RectTransform& track = MakeRect(handler, page, TOP, TOP, CENTRE, {trackX, y - TRACK_UNDER_CAPTION},
                                  {TRACK_WIDTH + KNOB_SIZE, TRACK_TOUCH_HEIGHT});
  // Fully transparent: it gives the track a surface to touch without drawing anything.
  AddImage(track, {0, 0, 0, 0});
  track.Object().AddComponent<Button>().handler = handler;
  RectTransform& bar =
      MakeRect("Bar", track.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {TRACK_WIDTH, TRACK_HEIGHT});
  Image& barImage = AddImage(bar, TRACK_COLOR);
  barImage.cornerRadius = TRACK_HEIGHT * 0.5f;
  barImage.raycastTarget = false;
  RectTransform& filled = MakeFullRect("Fill", bar.Object());
  Image& fill = AddImage(filled, PRIMARY);
  fill.fill = Image::Fill::HORIZONTAL;
  fill.cornerRadius = TRACK_HEIGHT * 0.5f;
  fill.raycastTarget = false;
  RectTransform& knob =
      MakeRect("Knob", bar.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {KNOB_SIZE, KNOB_SIZE});
  Image& knobImage = AddImage(knob, SECONDARY);
  knobImage.cornerRadius = KNOB_SIZE * 0.5f;
  knobImage.raycastTarget = false;
  // The value's right edge meets the row's: its centre is at 280 - 60 = 220 and it is 120 wide, so
  // it spans 160 to 280. The knob at the bar's right end reaches 147 and stays clear of it.
  RectTransform& valueRect =
      MakeRect("Value", page, TOP, TOP, CENTRE, {ROW_WIDTH * 0.5f - 60.0f, y - TRACK_UNDER_CAPTION},
               {120, TRACK_TOUCH_HEIGHT});
  Text& value = AddText(valueRect, "", 36, INK);
  value.align = Text::Align::RIGHT;
  value.wrap = false;
  value.shrinkToFit = true;
  value.raycastTarget = false;

  auto& slider = track.Object().AddComponent<Slider>();
  // The slider gets the drawn bar, not the wider touch area around it.
  slider.track = &bar;
  slider.fill = &fill;
  slider.knob = &knob;
  slider.valueLabel = &value;
  return slider;
}

// A row the player presses to flip it: its caption on the left, the switch on the right.
ComfortPage::Switch MakeSwitch(SceneObject& page, const char* handler, std::function<void()> flip,
                               std::string_view key, float y) {
  using namespace ui_build;
  // Made without icon or text, because the caption is added below with its own alignment and
  // width.
  Button& row = MakeButton(page, handler, TOP, {0, y}, SWITCH_ROW, ROW_TINT, {}, {}, 0);
  row.onClick = std::move(flip);
  // Stretched over the row and then narrowed to leave room for the switch: 560 - 130 - 72 = 358
  // wide, from 24 to 382. The switch begins at 560 - 20 - 130 = 410.
  RectTransform& captionRect =
      MakeRect("Caption", row.Object(), {0, 0}, {1, 1}, {0, 0.5f}, {24, 0}, {-SWITCH_SIZE.x - 72, 0});
  Text& caption = AddLocalizedText(captionRect, key, 38, INK);
  caption.align = Text::Align::LEFT;
  caption.shrinkToFit = true;
  caption.raycastTarget = false;
  RectTransform& face =
      MakeRect("Switch", row.Object(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, SWITCH_SIZE);
  Image& faceImage = AddImage(face, MUTED);
  faceImage.cornerRadius = SWITCH_SIZE.y * 0.5f;
  faceImage.raycastTarget = false;
  // The knob is 70 - 14 = 56 across, which leaves a rim of 7 units above and below it.
  RectTransform& knob = MakeRect("Knob", face.Object(), CENTRE, CENTRE, CENTRE, {0, 0},
                                 {SWITCH_SIZE.y - 14, SWITCH_SIZE.y - 14});
  Image& knobImage = AddImage(knob, WHITE);
  knobImage.cornerRadius = (SWITCH_SIZE.y - 14) * 0.5f;
  knobImage.raycastTarget = false;
  return {&faceImage, &knob};
}

}  // namespace

Button& BuildComfortPage(UIManager& ui, SceneObject& window) {
  using namespace ui_build;
  SceneObject& page = MakeFullRect("SettingsSubmenuComfort", window).Object();
  // The switches' click handlers keep a reference to this part of ui, so ui must outlive the page.
  ComfortPage& comfort = ui.settings.comfort;
  comfort.page = &page;
  RectTransform& heading = MakeRect("Heading", page, TOP, TOP, {0.5f, 1}, {0, -160}, {560, 64});
  Text& headingLabel = AddLocalizedText(heading, text_keys::SOUND_AND_COMFORT, 48, SECONDARY);
  headingLabel.bold = true;
  headingLabel.wrap = false;
  headingLabel.shrinkToFit = true;
  headingLabel.raycastTarget = false;
  comfort.musicSlider = &MakeSlider(page, "SettingsMenuMusicVolume", text_keys::MUSIC, -250);
  comfort.soundSlider = &MakeSlider(page, "SettingsMenuSoundVolume", text_keys::SOUND, -420);
  comfort.reduceMotion = MakeSwitch(
      page, "SettingsMenuReduceMotionClicked", [&comfort] { comfort.ReduceMotionClicked(); },
      text_keys::REDUCE_MOTION, -670);
  // Rows are 110 high and 130 apart, which leaves 20 units between the two switches.
  comfort.colourSafe = MakeSwitch(
      page, "SettingsMenuColourSafeClicked", [&comfort] { comfort.ColourSafeClicked(); },
      text_keys::COLOUR_SAFE, -800);
  comfort.switchOnColor = PRIMARY;
  comfort.switchOffColor = MUTED;
  // Has to follow the assignments above, so that the sliders, switches and colours are there to
  // connect.
  comfort.Connect();
  MakeButton(page, "SettingsMenuComfortBackClicked", BOTTOM, {0, 100}, {360, 120}, MUTED, icons::ICON_BACK,
             text_keys::BACK, 50)
      .onClick = [&ui] { ui.settings.ComfortBackClicked(); };
  page.SetActive(false);
  // MakeSlider puts the button and the slider on the same track object, so this lookup finds the
  // button.
  return *comfort.musicSlider->Object().GetComponent<Button>();
}

}  // namespace vel
