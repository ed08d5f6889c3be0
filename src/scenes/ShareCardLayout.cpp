/*
 * Builds the picture used for sharing a score: a canvas under the screenshot camera with the
 * game's name, a card of scores and the player's ball. BuildShareCard sets up the canvas with its
 * layer and camera, then adds the title, the card and the ball in turn. The two score labels are
 * left in ui.gameEnd, so that the figures can be written in after the build.
 */
#include <string>

#include "config/GameConfig.h"
#include "platform/Physics.h"
#include "platform/render/Camera.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/ChosenBallLayout.h"
#include "scenes/Layers.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

using namespace ui_look;

// Deeper than any menu colour, so the card reads as the picture's own.
constexpr Color CARD{0.1f, 0.19f, 0.36f, 1};
constexpr float CARD_CORNER = 54;
constexpr Color CARD_CAPTION{0.7f, 0.8f, 0.92f, 1};
constexpr glm::vec2 CARD_SIZE{620, 440};
// The card stands low, leaving the street and the courier above it in view.
constexpr float CARD_BOTTOM = 130;
// The card's top is at 130 + 440 = 570, so the ball's spot, at 650, is 80 above it; 230 is 80 in
// from the card's right edge at 310.
constexpr glm::vec2 CARD_BALL_SPOT{230, CARD_BOTTOM + 520};

// For text that is not looked up by key. It keeps to one line and shrinks, so a score of many
// digits is not broken in two.
Text& AddCardText(RectTransform& rect, const std::string& text, float fontSize, Color color) {
  Text& label = ui_build::AddText(rect, text, fontSize, color);
  label.raycastTarget = false;
  label.wrap = false;
  label.shrinkToFit = true;
  return label;
}

void BuildTitle(SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& title = MakeRect("Title", canvas, TOP, TOP, {0.5f, 1}, {0, -90}, {700, 180});
  Text& name = AddCardText(title, std::string(GameConfig::GAME_NAME), 124, WHITE);
  name.bold = true;
  name.shadowColor = SHADOW;
  name.shadowOffset = {6, -9};
  RectTransform& tagline = MakeRect("Tagline", canvas, TOP, TOP, {0.5f, 1}, {0, -265}, {640, 60});
  Text& line = AddLocalizedText(tagline, text_keys::TAGLINE, 44, WHITE);
  line.shadowColor = SHADOW;
  line.raycastTarget = false;
  // One line, smaller for a long translation, so the street stays in view.
  line.wrap = false;
  line.shrinkToFit = true;
}

void BuildScores(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& card = MakeRect("Card", canvas, BOTTOM, BOTTOM, {0.5f, 0}, {0, CARD_BOTTOM}, CARD_SIZE);
  AddImage(card, CARD).cornerRadius = CARD_CORNER;
  RectTransform& caption = MakeRect("ScoreCaption", card.Object(), TOP, TOP, {0.5f, 1}, {0, -30}, {560, 60});
  Text& scoreCaption = AddLocalizedText(caption, text_keys::SCORE, 44, CARD_CAPTION);
  scoreCaption.raycastTarget = false;
  RectTransform& score = MakeRect("Score", card.Object(), TOP, TOP, {0.5f, 1}, {0, -90}, {560, 180});
  // Shows "0" until a score is written through this pointer; the best score below starts empty in
  // the same way.
  ui.gameEnd.shareScoreLabel = &AddCardText(score, "0", 160, WHITE);
  ui.gameEnd.shareScoreLabel->bold = true;
  RectTransform& best = MakeRect("BestScore", card.Object(), TOP, TOP, {0.5f, 1}, {0, -280}, {560, 70});
  ui.gameEnd.shareBestScoreLabel = &AddCardText(best, "", 50, GOLD);
  ui.gameEnd.shareBestScoreLabel->bold = true;
  RectTransform& tag = MakeRect("Hashtag", card.Object(), BOTTOM, BOTTOM, {0.5f, 0}, {0, 24}, {560, 50});
  AddCardText(tag, std::string(GameConfig::GAME_HASHTAG), 36, CARD_CAPTION);
}

}  // namespace

void BuildShareCard(UIManager& ui, SceneObject& screenshotCamera) {
  using namespace ui_build;
  SceneObject& canvas = MakeCanvas("ShareCardCanvas", 0, {750, 1334}, 0.0f);
  canvas.SetParent(&screenshotCamera, false);
  // Set before the ball stand is built, because canvas.layer is handed on to it and a later change
  // would not be in that argument.
  canvas.layer = Layers::NameToLayer(SCREENSHOT_LAYER);
  canvas.GetComponent<Canvas>()->camera = screenshotCamera.GetComponent<Camera>();
  BuildTitle(canvas);
  BuildScores(ui, canvas);
  // The player's ball beside the card, on the street over its top right corner.
  RectTransform& spot =
      MakeRect("ChosenBallSpot", canvas, BOTTOM, BOTTOM, {0.5f, 0.5f}, CARD_BALL_SPOT, {1, 1});
  BuildChosenBallStand(ui, spot.Object(), screenshotCamera.GetComponent<Camera>(), canvas.layer);
}

}  // namespace vel
