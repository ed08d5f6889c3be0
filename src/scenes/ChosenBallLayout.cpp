/*
 * Builds a hidden model of each ball, from the first common to the first legendary one, under a
 * holder in the given spot, and hands them with their ids to a stand that also points at the UI's
 * chosen ball.
 */
#include "scenes/ChosenBallLayout.h"

#include "art/models/BallModels.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/ChosenBallStand.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

void BuildChosenBallStand(UIManager& ui, SceneObject& spot, const Camera* camera, int layer) {
  SceneObject& holder = SceneObject::Create("ChosenBall", &spot.transform);
  auto& stand = holder.AddComponent<ChosenBallStand>();
  stand.camera = camera;
  stand.spot = spot.GetComponent<RectTransform>();
  stand.chosenBall = &ui.inventory.chosenBall;
  // Counts through the enum's numbers, so the balls between these two ends must stay consecutive.
  for (int id = static_cast<int>(INVENTORY_OBJECT::BALL_COMMON_1);
       id <= static_cast<int>(INVENTORY_OBJECT::BALL_LEGENDARY_1); ++id) {
    SceneObject& model = models::BuildBall(static_cast<INVENTORY_OBJECT>(id), &holder.transform);
    ui_build::SetLayerOfTree(model, layer);
    model.SetActive(false);
    stand.models.emplace_back(id, &model);
  }
  holder.layer = layer;
}

}  // namespace vel
