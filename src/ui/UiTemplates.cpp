/*
 * Builds three small UI objects in code: a score text, a coin picture and a speech bubble. The
 * score text and the bubble start without a parent and without words, so whoever uses them has to
 * supply both; the coin takes its parent as an argument.
 */
#include "ui/UiTemplates.h"

#include "art/CoinSprite.h"
#include "ui/SpeechBubble.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {
constexpr Color SCORE_YELLOW{1.0f, 0.92f, 0.2f, 1};
constexpr Color BUBBLE_WHITE{1, 1, 1, 0.95f};
constexpr Color BUBBLE_TEXT{0.15f, 0.15f, 0.2f, 1};
}  // namespace

SceneObject& BuildScoreIncreaseTemplate() {
  SceneObject& object = SceneObject::Create("ScoreIncrease");
  auto& rect = object.AddComponent<RectTransform>();
  rect.sizeDelta = {220, 80};
  auto& text = object.AddComponent<Text>();
  text.fontSize = 70;
  text.bold = true;
  text.color = SCORE_YELLOW;
  return object;
}

SceneObject& BuildCoinSymbol(Transform* parent) {
  using namespace ui_build;
  SceneObject& object = SceneObject::Create("CoinSymbol", parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.sizeDelta = {64, 64};
  Image& image = AddImage(rect, {1, 1, 1, 1});
  image.sprite = art::COIN_SPRITE;
  // The coin is decoration: pointer hits pass through to whatever lies behind it.
  image.raycastTarget = false;
  return object;
}

SceneObject& BuildSpeechBubbleTemplate() {
  using namespace ui_build;
  SceneObject& object = SceneObject::Create("SpeechBubble");
  auto& rect = object.AddComponent<RectTransform>();
  rect.sizeDelta = {220, 95};
  // The pivot at the bottom middle makes the bubble stand on the point it is placed at.
  rect.pivot = {0.5f, 0.0f};
  AddImage(rect, BUBBLE_WHITE).cornerRadius = 30;
  auto& bubble = object.AddComponent<SpeechBubble>();
  auto& textRect = MakeFullRect("Text", object);
  // Stored on the SpeechBubble so that its text can be reached without searching the children.
  bubble.label = &AddText(textRect, "", 46, BUBBLE_TEXT);
  bubble.label->bold = true;
  return object;
}

}  // namespace vel
