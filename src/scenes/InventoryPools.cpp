#include <array>
#include <string_view>

#include "art/models/BallModels.h"
#include "platform/SceneObject.h"
#include "platform/render/OverCanvasAnchor.h"
#include "pools/PoolManager.h"
#include "scenes/PoolTemplates.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/UIScrollViewItem.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

// In canvas units, as the cell's stage measures: the focused ball, at twice
// this, still leaves room between it and its neighbours.
constexpr float BALL_RADIUS = 55.0f;
// How far in front of the camera over the canvas the balls stand.
constexpr float BALL_DEPTH = 6.0f;
constexpr int CAROUSEL_CELLS = 5;

struct Ball {
  INVENTORY_OBJECT kind;
  std::string_view title;
  glm::vec3 defaultOrientation;  // tilted so that each pattern shows its best side
};

constexpr std::array BALLS{
    Ball{INVENTORY_OBJECT::BALL_COMMON_1, text_keys::BALL_COMMON_1, {-15, 20, 12}},
    Ball{INVENTORY_OBJECT::BALL_COMMON_2, text_keys::BALL_COMMON_2, {-30, 15, 0}},
    Ball{INVENTORY_OBJECT::BALL_RARE_1, text_keys::BALL_RARE_1, {-20, 30, 0}},
    Ball{INVENTORY_OBJECT::BALL_RARE_2, text_keys::BALL_RARE_2, {-20, -25, 0}},
    Ball{INVENTORY_OBJECT::BALL_LEGENDARY_1, text_keys::BALL_LEGENDARY_1, {-25, 10, 0}}};

// The pooled object keeps a scale of one; its model inside is sized in canvas units.
SceneObject& BuildBall(INVENTORY_OBJECT kind) {
  SceneObject& ball = SceneObject::Create("Ball");
  models::BuildBall(kind, &ball.transform).transform.localScale = glm::vec3(BALL_RADIUS);
  return ball;
}

// A cell of the carousel: its stage stands where the camera over the canvas
// sees the cell's middle; the container on the stage holds the ball and grows
// with the focus; the ball's name stands under it.
SceneObject& BuildCarouselCell() {
  using namespace ui_build;
  SceneObject& cell = SceneObject::Create("CarouselCell");
  auto& rect = cell.AddComponent<RectTransform>();
  auto& item = cell.AddComponent<UIScrollViewItem>();
  item.itemRect = &rect;
  SceneObject& stage = SceneObject::Create("Stage", &cell.transform);
  auto& anchor = stage.AddComponent<OverCanvasAnchor>();
  anchor.rect = &rect;
  anchor.depth = BALL_DEPTH;
  item.itemContainer = &SceneObject::Create("Container", &stage.transform).transform;
  RectTransform& label =
      MakeRect("Name", cell, ui_look::BOTTOM, ui_look::BOTTOM, {0.5f, 0}, {0, 10}, {0, 70});
  label.SetAnchors({0, 0}, {1, 0});
  item.itemButtonLabel = &AddText(label, "", 40, ui_look::WHITE);
  item.itemButtonLabel->bold = true;
  item.itemButtonLabel->wrap = false;
  item.itemButtonLabel->shrinkToFit = true;
  item.itemButtonLabel->shadowColor = ui_look::SHADOW;
  item.itemButtonLabel->raycastTarget = false;
  return cell;
}

}  // namespace

void BuildInventoryPools(PoolManager& pools) {
  InventoryCategory balls;
  balls.id = static_cast<int>(INVENTORY_CATEGORY::BALLS);
  balls.name = "Balls";
  for (const Ball& ball : BALLS) {
    InventoryObject object;
    object.id = static_cast<int>(ball.kind);
    object.title = std::string(ball.title);
    object.defaultOrientation = ball.defaultOrientation;
    object.prefab = [kind = ball.kind]() -> SceneObject& { return BuildBall(kind); };
    balls.objects.push_back(std::move(object));
  }
  pools.inventoryCategories.assign(1, std::move(balls));
  UIObject cells;
  cells.type = UI_OBJECT::SCROLL_VIEW_ITEM;
  cells.poolSize = CAROUSEL_CELLS;
  cells.prefab = BuildCarouselCell;
  pools.uiObjects.push_back(std::move(cells));
}

}  // namespace vel
