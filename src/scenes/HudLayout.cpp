/*
 * Builds what the player sees over the street during a run and stores the pointers in ui.hud,
 * through which other code fills in texts and shows or hides the parts. BuildIngameHud makes the
 * root, score, pause button, countdown and bonus line itself, and leaves the tap hint, the running
 * powerup's bar and the rarely used pieces to three helpers. The root is switched off last, so the
 * HUD stays out of sight until its owner turns it on. It also tells ui.worldLabels which
 * rectangles to keep clear.
 */
#include <utility>

#include "config/GameConfig.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/PowerupBonusLine.h"
#include "ui/TapButton.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"
#include "ui/WorldPointer.h"

namespace vel {

namespace {

using namespace ui_look;

// From where the courier's feet are seen to the finger's tip.
constexpr glm::vec2 FINGER_BELOW_COURIER{0, -30};

// The common look of the HUD's labels: a shadow to stand out from the street, and no share in
// touches, so that a finger on a label reaches what lies under it. The label is returned for
// further settings.
Text& AddHudText(RectTransform& rect, const std::string& text, float fontSize, Color color) {
  Text& label = ui_build::AddText(rect, text, fontSize, color);
  label.shadowColor = SHADOW;
  label.raycastTarget = false;
  return label;
}

void BuildTapHint(UIManager& ui, SceneObject& hud) {
  using namespace ui_build;
  RectTransform& tap = MakeFullRect("TapIndicator", hud);
  // The finger's tip, at its top, just under the courier, wherever it runs.
  RectTransform& finger = MakeRect("Finger", tap.Object(), CENTRE, CENTRE, {0.5f, 1}, {0, 0}, {240, 220});
  auto& pointer = finger.Object().AddComponent<WorldPointer>();
  pointer.rect = &finger;
  // The address of the UIManager's own object and not a copy, so the keepClear list that
  // BuildIngameHud sets later is seen through it too.
  pointer.labels = &ui.worldLabels;
  pointer.offset = FINGER_BELOW_COURIER;
  auto& button = tap.Object().AddComponent<TapButton>();
  button.tapIconLabel =
      &AddHudText(finger, std::string(icons::ICON_FINGER), TapButton::ICON_FINGER_SIZE, WHITE);
  RectTransform& hint = MakeRect("Hint", tap.Object(), BOTTOM, BOTTOM, {0.5f, 0}, {0, 70}, {700, 100});
  // AddLocalizedText does not go through AddHudText, so the shadow and the touch setting are
  // repeated by hand.
  Text& text = AddLocalizedText(hint, text_keys::TAP_HINT, 42, WHITE);
  text.bold = true;
  text.shadowColor = SHADOW;
  text.raycastTarget = false;
  ui.hud.tapIndicator = &tap.Object();
  tap.Object().SetActive(false);
}

void BuildActivePowerup(UIManager& ui, SceneObject& hud) {
  using namespace ui_build;
  RectTransform& powerup = MakeRect("ActivePowerup", hud, TOP, TOP, {0.5f, 1}, {0, -200}, {300, 80});
  ui.hud.activePowerup = &powerup.Object();
  // A plane for the drone, a flame for the super power.
  const std::pair<const char*, const char*> kinds[] = {{"DRONE", "\uf072"}, {"FIRE", "\uf06d"}};
  for (const auto& [name, glyph] : kinds) {
    RectTransform& icon = MakeRect(name, powerup.Object(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {90, 80});
    AddHudText(icon, glyph, 60, WHITE);
    // The order of kinds fixes the indices: 0 is the drone, 1 the flame. Both icons have the same
    // place at the left end, so they overlap unless one is hidden.
    ui.hud.powerupIcons.push_back(&icon.Object());
  }
  // Starts 10 units after the 90 wide icon and ends at 275, inside the 300 of its parent.
  RectTransform& track =
      MakeRect("Track", powerup.Object(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {100, 0}, {175, 36});
  AddImage(track, BADGE).cornerRadius = 18;
  // The bar keeps the game's 250 × 100 units and is drawn at the track's size.
  RectTransform& bar = MakeRect("Bar", track.Object(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {250, 100});
  // 250 × 0.7 = 175 and 100 × 0.36 = 36, exactly the track's size. A change to the track needs a
  // new scale here. With the pivot at the left end, a new width moves only the right end.
  bar.GetTransform().localScale = {0.7f, 0.36f, 1};
  AddImage(bar, GOLD).cornerRadius = 50;
  ui.hud.powerupProgressBar = &bar;
  powerup.Object().SetActive(false);
}

// Pieces the game's flows never show; they wait hidden for their callers.
void BuildQuietPieces(UIManager& ui, SceneObject& hud) {
  using namespace ui_build;
  RectTransform& bonus = MakeRect("BonusMessage", hud, CENTRE, CENTRE, CENTRE, {0, 250}, {700, 100});
  ui.hud.bonusMessage = &bonus.Object();
  ui.hud.bonusMessageLabel = &AddHudText(bonus, "", 60, GOLD);
  bonus.Object().SetActive(false);

  RectTransform& level = MakeFullRect("LevelOverlay", hud);
  ui.hud.levelOverlay = &level.Object();
  ui.hud.levelOverlayImage = &AddImage(level, SECONDARY);
  ui.hud.levelOverlayImage->fill = Image::Fill::HORIZONTAL;
  RectTransform& caption = MakeRect("Caption", level.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {700, 160});
  ui.hud.levelOverlayLabel = &AddHudText(caption, "", 110, WHITE);
  level.Object().SetActive(false);

  RectTransform& tutorial = MakeRect("Tutorial", hud, CENTRE, CENTRE, CENTRE, {0, -200}, {700, 100});
  ui.hud.tutorial = &tutorial.Object();
  RectTransform& finger = MakeRect("Finger", tutorial.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {100, 100});
  AddHudText(finger, std::string(icons::ICON_FINGER), 80, WHITE);
  ui.hud.tutorialFinger = &finger.Object();
  tutorial.Object().SetActive(false);

  RectTransform& quality =
      MakeRect("QualityLevelIndicator", hud, BOTTOM, BOTTOM, {0.5f, 0}, {0, 20}, {160, 70});
  ui.hud.qualityIndicator = &quality.Object();
  const float sides[] = {-35, 35};
  // Addresses of the two pointer fields, matched to sides by index, so that one loop fills both:
  // the left cog covers -65 to -5 and the right one 5 to 65.
  SceneObject** cogs[] = {&ui.hud.qualityCogLeft, &ui.hud.qualityCogRight};
  for (int i = 0; i < 2; ++i) {
    RectTransform& cog = MakeRect("Cog", quality.Object(), CENTRE, CENTRE, CENTRE, {sides[i], 0}, {60, 60});
    AddHudText(cog, std::string(icons::ICON_SETTINGS), 50, WHITE);
    *cogs[i] = &cog.Object();
  }
}

}  // namespace

void BuildIngameHud(UIManager& ui, SceneObject& safeArea) {
  using namespace ui_build;
  RectTransform& hud = MakeFullRect("IngameHud", safeArea);
  ui.hud.root = &hud.Object();
  Text& score =
      AddHudText(MakeRect("Score", hud.Object(), TOP, TOP, {0.5f, 1}, {0, -40}, {360, 130}), "0", 110, WHITE);
  score.bold = true;
  score.shadowOffset = {5, -6};
  ui.hud.scoreLabel = &score;

  Button& pause = MakeButton(hud.Object(), "IngamePauseClicked", TOP_LEFT, {80, -80}, {100, 100}, BADGE,
                             icons::ICON_PAUSE, {}, 50);
  // Captures ui by reference, so the UIManager has to outlive the button.
  pause.onClick = [&ui] { ui.IngamePauseClicked(); };

  RectTransform& countdown = MakeRect("Countdown", hud.Object(), CENTRE, CENTRE, CENTRE, {0, 90}, {700, 300});
  ui.hud.countdown = &countdown.Object();
  ui.hud.countdownLabel = &AddHudText(countdown, "3", 240, WHITE);
  ui.hud.countdownLabel->bold = true;
  ui.hud.countdownLabel->shadowOffset = {7, -10};
  countdown.Object().SetActive(false);

  BuildTapHint(ui, hud.Object());
  BuildActivePowerup(ui, hud.Object());

  RectTransform& bonus = MakeRect("PowerupBonus", hud.Object(), TOP, TOP, {0.5f, 1}, {0, -290}, {700, 70});
  ui.hud.powerupBonusMessage = &bonus.Object();
  // Replaces the whole list. The pointers are kept, so both rectangles must live as long as
  // worldLabels uses them.
  ui.worldLabels.keepClear = {&bonus, score.Object().GetComponent<RectTransform>()};
  ui.hud.powerupBonusLabel = &AddHudText(bonus, "", 46, WHITE);
  // Room is set aside before play, so text written in place up to this length needs no heap.
  // Moving another string in would swap this buffer away.
  ui.hud.powerupBonusLabel->text.reserve(POWERUP_BONUS_LINE_ROOM);
  ui.hud.powerupBonusLabel->bold = true;
  bonus.Object().SetActive(false);

  BuildQuietPieces(ui, hud.Object());
  hud.Object().SetActive(false);
}

}  // namespace vel
