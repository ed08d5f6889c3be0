#pragma once
#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace vel {

class BoxCollider;
class SceneObject;
class Transform;

// The courier: runs along z between the movement limits, turns back at either
// end or on a tap, carries the delivery item on its holder and takes one
// power-up at a time.
class PlayerObject : public Component {
 public:
  static constexpr float INIT_SPEED = 9.0f;

  // Scene references, set by the main scene.
  Transform* playerObjectTransform = nullptr;
  Transform* playerGroup = nullptr;
  BoxCollider* playerGroupCollider = nullptr;
  Transform* deliveryItemGroup = nullptr;
  glm::vec3 deliveryItemGroupInitLocalPosition{0.0f};
  Transform* playerModelGroup = nullptr;
  SceneObject* playerModelGroupModel = nullptr;
  SceneObject* fxSuperPower = nullptr;
  // Shown steadily, with reduced motion, where the running-out power-up would blink.
  SceneObject* fxPowerupEnding = nullptr;
  // The ring at a live courier's feet: a crash throws the courier off it, so it goes with the run.
  SceneObject* courierRing = nullptr;
  Transform* drone = nullptr;

  bool playing = false;
  float speed = INIT_SPEED;
  int direction = -1;
  bool firstTapDone = false;
  POWERUP powerUp = POWERUP::NONE;

  void EnableDemoMode();
  void Init();
  void InitForNewLevel();
  void StartGame();
  void StartGameAfterLevelChange();
  void PauseMovement();
  void EndGame();
  void Tap();
  void ActivatePowerup(POWERUP powerup);
  void DeactivatePowerups(bool ignoreDroneChanges);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetCollider(bool on);
  void Face(int newDirection);
  void StartRunningAnimation();
  void StopRunningAnimation();
  void DroneTakeOff();
  void DroneLanding();
  Routine PowerupTimer(POWERUP powerup);
  RoutineHandle powerupTimer;
  void StopBodySpin();
  int bodySpinTween = 0;
  bool bodySpinBegun = false;  // past its delay: it has taken the body's facing
  int modelLiftTween = 0;
  glm::vec3 landingHolderStart{0.0f};  // where the item holder was when the landing began
};

}  // namespace vel
