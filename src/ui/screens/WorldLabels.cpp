/*
 * Puts pooled labels on the canvas at the spot where a world point is drawn. CreateScoreIncrease
 * converts the point with CanvasPositionOf, lets ClearPath shift the rise away from HUD lines and
 * other pop-ups, parents the object with Place and tweens it upwards. The rising list holds the
 * paths in progress: an entry goes in after ClearPath has read the list and comes out when its
 * tween completes.
 */
#include "ui/screens/WorldLabels.h"

#include <algorithm>
#include <cmath>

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
// More than can rise at once: a pop-up lasts half a second.
constexpr std::size_t RISING_ROOM = 16;
// Between a pop-up and what it keeps clear of.
constexpr float CLEARANCE = 8.0f;

// Twice the distance between the centres against the sum of the sizes. Sizes 40 and 60 overlap at
// a distance of 49 (98 < 100); at 50 they only touch, which does not count.
bool Overlap(float aCentre, float aSize, float bCentre, float bSize) {
  return std::abs(aCentre - bCentre) * 2 < aSize + bSize;
}

}  // namespace

WorldLabels::WorldLabels(std::string& textBuilder) : textBuilder(textBuilder) { rising.reserve(RISING_ROOM); }

// Laid out whether it shows or not: the bonus line is kept clear before it first shows.
WorldLabels::Box WorldLabels::BoxOf(const RectTransform& rect) const {
  const CanvasRect box = rect.Rect();
  const Canvas* canvas = rect.GetCanvas();
  const CanvasRect whole = canvas ? canvas->Rect() : CanvasRect{};
  // Centres are counted from the middle of the canvas, as in CanvasPositionOf, so the two can be
  // compared. A box at x 100, 50 wide, on a canvas at 0 that is 400 wide has its centre at 125 -
  // 200 = -75.
  return {glm::vec2(box.x + box.width * 0.5f - whole.x - whole.width * 0.5f,
                    box.y + box.height * 0.5f - whole.y - whole.height * 0.5f),
          glm::vec2(box.width, box.height)};
}

void WorldLabels::ClearPath(glm::vec2 size, glm::vec2& from, glm::vec2& to) const {
  // Stopping under a HUD line in its way, shown or about to be: the bonus
  // line of a delivery shows just after the delivery's pop-up.
  for (const RectTransform* line : keepClear) {
    if (!line) continue;
    const Box box = BoxOf(*line);
    if (!Overlap(to.x, size.x, box.centre.x, box.size.x)) continue;
    // The highest centre the pop-up may reach. A line centred at y 300 and 40 high, with a pop-up
    // 60 high, gives 300 - 50 - 8 = 242.
    const float below = box.centre.y - (box.size.y + size.y) * 0.5f - CLEARANCE;
    // A pop-up that starts wholly above the line is left alone.
    if (to.y > below && from.y - size.y * 0.5f < box.centre.y + box.size.y * 0.5f) {
      to.y = below;
      // A start above the limit comes down with the end, so the pop-up never travels downwards.
      from.y = std::min(from.y, below);
    }
  }
  // Beside the pop-ups still rising whose paths it would cross: the nearest
  // free column, one pop-up wide, towards the middle of the screen first.
  const float x = from.x;
  const float inwards = x > 0 ? -1.0f : 1.0f;
  for (int step = 0; step <= 2 * static_cast<int>(RISING_ROOM); ++step) {
    // Steps 0 to 4 give column 0, one inwards, one outwards, two inwards, two outwards. At x 150
    // with a width of 100, step 1 tries 42 and step 2 tries 258.
    const float column = static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? inwards : -inwards);
    from.x = to.x = x + column * (size.x + CLEARANCE);
    // Whole paths are compared, not present positions, so two pop-ups cannot meet later in their
    // rise.
    const bool crosses = std::any_of(rising.begin(), rising.end(), [&](const Rising& other) {
      return Overlap(from.x, size.x, other.from.x, other.size.x) &&
             std::max(from.y, to.y) + size.y * 0.5f >
                 std::min(other.from.y, other.to.y) - other.size.y * 0.5f &&
             std::min(from.y, to.y) - size.y * 0.5f <
                 std::max(other.from.y, other.to.y) + other.size.y * 0.5f;
    });
    if (!crosses) return;
  }
  // All 33 columns are taken, so it rises from its own place and may overlap.
  from.x = to.x = x;
}

glm::vec2 WorldLabels::CanvasPositionOf(glm::vec3 worldPosition) const {
  const Camera* camera = Camera::Main();
  if (!camera) return glm::vec2(0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition, Screen::width, Screen::height);
  const Canvas* canvas = group ? group->GetCanvas() : nullptr;
  const float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
  // Screen pixels from the middle, brought to canvas units: pixel 600 on a screen 800 wide at
  // scale 2 becomes (600 - 400) / 2 = 100.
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

void WorldLabels::CreateScoreIncrease(int score, glm::vec3 worldPosition) {
  PoolManager& pools = PoolManager::Instance();
  SceneObject* object = pools.GetUIObject(UI_OBJECT::SCORE_INCREASE);
  if (!object) return;
  Text* text = object->GetComponentInChildren<Text>();
  // Without a text there is nothing to show, and the object goes straight back to its pool.
  if (!text) {
    pools.ReturnUIObject(UI_OBJECT::SCORE_INCREASE, *object);
    return;
  }
  textBuilder.clear();
  textBuilder += '+';
  textBuilder += std::to_string(score);
  text->text = textBuilder;
  auto* rect = object->GetComponent<RectTransform>();
  glm::vec2 from = CanvasPositionOf(worldPosition);
  glm::vec2 to = from + glm::vec2(0, SCORE_RISE);
  if (rect) ClearPath(rect->sizeDelta, from, to);
  Place(*object, from);
  // With the list full the pop-up still rises, but later ones do not avoid it. Staying within the
  // reserved room keeps the vector from allocating.
  if (rect && rising.size() < RISING_ROOM) rising.push_back({object, from, to, rect->sizeDelta});
  Tweens::Value(object, from.y, to.y, SCORE_RISE_TIME,
                [rect](float y) {
                  if (rect) rect->anchoredPosition.y = y;
                })
      .SetEase(Ease::IN_OUT_QUAD)
      .SetOnComplete([this, object] {
        // The entry goes before the object returns to the pool, from where the next pop-up may be
        // handed the same one.
        std::erase_if(rising, [object](const Rising& r) { return r.object == object; });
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
