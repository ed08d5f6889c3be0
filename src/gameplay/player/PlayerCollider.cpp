/*
 * Passes each trigger contact to one GameManager handler, chosen by comparing the other object's
 * layer with the layer numbers kept there. The first match wins and other layers are ignored; the
 * two area handlers get no object because the contact alone is enough.
 */
#include "gameplay/player/PlayerCollider.h"

#include "gameplay/GameManager.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"

namespace vel {

void PlayerCollider::OnTriggerEnter(BoxCollider& other) {
  SceneObject& object = other.Object();
  GameManager& game = GameManager::Instance();
  const int layer = object.layer;
  if (layer == GameManager::layerDanger) {
    game.PlayerHitDanger(object);
  } else if (layer == GameManager::layerFallCollider) {
    game.PlayerHitFallCollider(object);
  } else if (layer == GameManager::layerCollectible) {
    game.PlayerHitCollectible(object);
  } else if (layer == GameManager::layerPickupArea) {
    game.PlayerHitPickupArea();
  } else if (layer == GameManager::layerDeliveryArea) {
    game.PlayerHitDeliveryArea();
  }
}

}  // namespace vel
