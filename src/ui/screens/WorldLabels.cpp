#include "ui/screens/WorldLabels.h"

#include "config/GameConfig.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "pools/PoolManager.h"

namespace vel {

namespace {

constexpr float SCORE_RISE = 200.0f;
constexpr float SCORE_RISE_TIME = 0.5f;

}  // namespace

glm::vec2 WorldLabels::CanvasPositionOf(glm::vec3 worldPosition) const {
  const Camera* camera = Camera::Main();
  if (!camera) return glm::vec2(0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition, Screen::width, Screen::height);
  const Canvas* canvas = group ? group->GetCanvas() : nullptr;
  const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  return (glm::vec2(screen) - glm::vec2(Screen::width, Screen::height) * 0.5f) / scale;
}

void WorldLabels::Place(SceneObject& object, glm::vec2 canvasPosition) const {
  if (group) object.SetParent(&group->Object(), false);
  object.transform.localRotation = GameConfig::QUATERNION_IDENTITY;
  object.transform.localScale = GameConfig::VECTOR3_ONE;
  object.transform.localPosition = {canvasPosition.x, canvasPosition.y, 0};
  if (auto* rect = object.GetComponent<RectTransform>()) {
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->anchoredPosition = canvasPosition;
  }
}

void WorldLabels::CreateScoreIncrease(int score, glm::vec3 worldPosition) const {
  PoolManager& pools = PoolManager::Instance();
  SceneObject* object = pools.GetUIObject(UI_OBJECT::SCORE_INCREASE);
  if (!object) return;
  Text* text = object->GetComponentInChildren<Text>();
  if (!text) {
    pools.ReturnUIObject(UI_OBJECT::SCORE_INCREASE, *object);
    return;
  }
  textBuilder.clear();
  textBuilder += '+';
  textBuilder += std::to_string(score);
  text->text = textBuilder;
  Place(*object, CanvasPositionOf(worldPosition));
  auto* rect = object->GetComponent<RectTransform>();
  const float fromY = rect ? rect->anchoredPosition.y : 0.0f;
  Tweens::Value(object, fromY, fromY + SCORE_RISE, SCORE_RISE_TIME,
                [rect](float y) {
                  if (rect) rect->anchoredPosition.y = y;
                })
      .SetEase(Ease::IN_OUT_QUAD)
      .SetOnComplete([object] {
        object->SetParent(nullptr, true);
        PoolManager::Instance().ReturnUIObject(UI_OBJECT::SCORE_INCREASE, *object);
      });
}

void WorldLabels::CreateSpeechBubble(glm::vec3 worldPosition) const {
  SceneObject* bubble = PoolManager::Instance().GetUIObject(UI_OBJECT::SPEECH_BUBBLE);
  if (!bubble) return;
  Place(*bubble, CanvasPositionOf(worldPosition));
}

}  // namespace vel
