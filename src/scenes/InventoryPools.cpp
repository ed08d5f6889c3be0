#include <array>
#include <string_view>

#include "art/BallSprite.h"
#include "platform/SceneObject.h"
#include "pools/PoolManager.h"
#include "scenes/PoolTemplates.h"
#include "scenes/UiLook.h"
#include "text/TextKeys.h"
#include "ui/UIScrollViewItem.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

constexpr int BALL_SPRITE_PIXELS = 256;
constexpr float BALL_SIZE = 110.0f;
constexpr int CAROUSEL_CELLS = 5;

struct Ball {
  INVENTORY_OBJECT kind;
  std::string_view title;
};

constexpr std::array BALLS{Ball{INVENTORY_OBJECT::BALL_COMMON_1, text_keys::BALL_COMMON_1},
                           Ball{INVENTORY_OBJECT::BALL_COMMON_2, text_keys::BALL_COMMON_2},
                           Ball{INVENTORY_OBJECT::BALL_RARE_1, text_keys::BALL_RARE_1},
                           Ball{INVENTORY_OBJECT::BALL_RARE_2, text_keys::BALL_RARE_2},
                           Ball{INVENTORY_OBJECT::BALL_LEGENDARY_1, text_keys::BALL_LEGENDARY_1}};

SceneObject& BuildBall(INVENTORY_OBJECT kind) {
  using namespace ui_build;
  SceneObject& ball = SceneObject::Create("Ball");
  auto& rect = ball.AddComponent<RectTransform>();
  rect.sizeDelta = {BALL_SIZE, BALL_SIZE};
  Image& picture = AddImage(rect, ui_look::WHITE);
  picture.sprite = art::BallSpriteName(kind);
  picture.raycastTarget = false;
  return ball;
}

// A cell of the carousel: the container in its middle holds the ball and
// grows with the focus; the ball's name stands under it.
SceneObject& BuildCarouselCell() {
  using namespace ui_build;
  SceneObject& cell = SceneObject::Create("CarouselCell");
  auto& rect = cell.AddComponent<RectTransform>();
  auto& item = cell.AddComponent<UIScrollViewItem>();
  item.itemRect = &rect;
  item.itemContainer = &MakeFullRect("Container", cell).GetTransform();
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
    Sprites::Register(art::BallSpriteName(ball.kind), art::BallSprite(ball.kind, BALL_SPRITE_PIXELS));
    InventoryObject object;
    object.id = static_cast<int>(ball.kind);
    object.title = std::string(ball.title);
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
