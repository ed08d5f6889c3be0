/*
 * Builds the screen-recording controls in three places: a button inside the pause menu, a popup
 * window on the canvas and a red dot on the canvas. Clicks go to UIManager methods, and the
 * pointers kept in ui.screenRecord let the UIManager switch the parts as recording starts and
 * stops. The button, the popup and the dot all start inactive. The pause menu has to be built
 * first, because the button is made as its child.
 */
#include "scenes/ScreenRecordLayout.h"

#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/Popup.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

using ui_build::Bind;

constexpr Color RECORDING_RED{0.9f, 0.2f, 0.2f, 1};

// A recording is made in play, so the button waits where play is held.
void BuildRecordButton(UIManager& ui) {
  // Without a pause menu there is no parent for the button, so it is left out and
  // ui.screenRecord.button keeps the value it had.
  if (!ui.pause.root) return;
  Button& button = MakeButton(*ui.pause.root, "ScreenrecordClicked", CENTRE, {0, -290}, {420, 130}, SECONDARY,
                              icons::ICON_RECORD, text_keys::RECORD, 52);
  Bind(button, ui, &UIManager::ScreenrecordClicked);
  ui.screenRecord.button = &button;
  // Hidden separately from its parent: opening the pause menu does not bring the button up until
  // it is activated itself.
  button.Object().SetActive(false);
}

void BuildToggles(UIManager& ui, SceneObject& window) {
  Button& camera = MakeButton(window, "ScreenrecordMenuFacecamClicked", BOTTOM, {-230, 110}, {110, 110},
                              SECONDARY, icons::ICON_FACECAM_OFF, {}, 50);
  Bind(camera, ui, &UIManager::ScreenrecordMenuFacecamClicked);
  ui.screenRecord.cameraButton = &camera.Object();
  // MakeButton returns only the button, so the Text carrying the glyph is looked up among its
  // children and kept for later changes.
  ui.screenRecord.cameraLabel = camera.Object().GetComponentInChildren<Text>();
  Button& microphone = MakeButton(window, "ScreenrecordMenuMicrophoneClicked", BOTTOM, {230, 110}, {110, 110},
                                  SECONDARY, icons::ICON_MICROPHONE_OFF, {}, 50);
  Bind(microphone, ui, &UIManager::ScreenrecordMenuMicrophoneClicked);
  ui.screenRecord.microphoneButton = &microphone.Object();
  ui.screenRecord.microphoneLabel = microphone.Object().GetComponentInChildren<Text>();
  // Clips are made from the run's own picture and sound: no camera, no microphone, no stream.
  camera.Object().SetActive(false);
  microphone.Object().SetActive(false);
}

void BuildMenuWindow(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  Popup& popup = MakePopup("ScreenRecordMenu", canvas);
  RectTransform& root = *popup.Object().GetComponent<RectTransform>();
  RectTransform& window = MakeWindow("Window", root.Object(), {640, 560}, text_keys::RECORD);
  // The popup is told which child is its window, as its own object is the full root that also
  // holds the rest.
  popup.popupWindowRect = &window;
  Bind(MakeButton(window.Object(), "ScreenrecordMenuCloseClicked", TOP_RIGHT, {-20, -20}, {90, 90}, MUTED,
                  icons::ICON_CLOSE, {}, 44),
       ui, &UIManager::ScreenrecordMenuCloseClicked);
  RectTransform& help = MakeRect("Help", window.Object(), TOP, TOP, {0.5f, 1}, {0, -150}, {560, 160});
  Text& helpText = AddLocalizedText(help, text_keys::RECORD_HELP, 38, INK);
  helpText.raycastTarget = false;

  // Record, Stop and Livestream share one spot and one size, {0, 110} and {420, 150}. Only Record
  // is left active here; whoever shows one of the three must hide the others, or they lie on top
  // of each other.
  Button& record = MakeButton(window.Object(), "ScreenrecordMenuRecordClicked", BOTTOM, {0, 110}, {420, 150},
                              PRIMARY, icons::ICON_RECORD, text_keys::RECORD, 58);
  Bind(record, ui, &UIManager::ScreenrecordMenuRecordClicked);
  ui.screenRecord.recordButton = &record.Object();
  ui.mainButtons.push_back(&record);
  Button& stop = MakeButton(window.Object(), "ScreenrecordMenuStopClicked", BOTTOM, {0, 110}, {420, 150},
                            PRIMARY, icons::ICON_STOP, text_keys::STOP, 58);
  Bind(stop, ui, &UIManager::ScreenrecordMenuStopClicked);
  ui.screenRecord.stopButton = &stop.Object();
  // Record and Stop are both registered although only one should show at a time; Livestream is not
  // registered.
  ui.mainButtons.push_back(&stop);
  stop.Object().SetActive(false);
  Button& live = MakeButton(window.Object(), "ScreenrecordMenuLivestreamClicked", BOTTOM, {0, 110},
                            {420, 150}, SECONDARY, icons::ICON_LIVESTREAM, text_keys::LIVESTREAM, 58);
  Bind(live, ui, &UIManager::ScreenrecordMenuLivestreamClicked);
  ui.screenRecord.livestreamButton = &live.Object();
  live.Object().SetActive(false);
  BuildToggles(ui, window.Object());
  root.Object().SetActive(false);
  ui.screenRecord.menu = &popup;
}

// A red dot in the top corner for as long as a recording runs.
void BuildRecordingDot(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  // The pivot is the centre, so the dot reaches from 28 to 72 units off the left edge. The corner
  // radius of 22 is half its size, which makes it a circle.
  RectTransform& dot = MakeRect("RecordingDot", canvas, TOP_LEFT, TOP_LEFT, CENTRE, {50, -190}, {44, 44});
  Image& image = AddImage(dot, RECORDING_RED);
  image.cornerRadius = 22;
  // The dot lies over the play, so it must not take touches meant for the game.
  image.raycastTarget = false;
  ui.screenRecord.liveIndicator = &dot.Object();
  dot.Object().SetActive(false);
}

}  // namespace

void BuildScreenRecordMenu(UIManager& ui, SceneObject& canvas) {
  BuildRecordButton(ui);
  BuildMenuWindow(ui, canvas);
  BuildRecordingDot(ui, canvas);
}

}  // namespace vel
