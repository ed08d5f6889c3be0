/*
 * Runs the courier along z and times its power-ups. StartGame arms the run, the first Tap in play
 * lets Update move it, and later taps or the movement limits turn it through Face. ActivatePowerup
 * starts PowerupTimer, which at the end restores the speed and calls DeactivatePowerups; the drone
 * adds DroneTakeOff at the start and DroneLanding at the end. Tweens move the body, model and
 * drone alongside Update, and the stored tween ids let one motion be cancelled without stopping
 * others on the same object.
 */
#include "gameplay/player/PlayerObject.h"

#include "config/GameConfig.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayView.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "services/AudioManager.h"
#include "services/MotionPreference.h"

namespace vel {

namespace {

constexpr float RUN_WADDLE_DEGREES = 2.0f;
constexpr float RUN_WADDLE_TIME = 0.175f;
constexpr float DRONE_HOVER_HEIGHT = 5.2f;
constexpr float DRONE_FAR_HEIGHT = 20.0f;
constexpr float DRONE_FLY_TIME = 0.6f;
constexpr float MODEL_LIFT_HEIGHT = 3.0f;
// The wait and the blinks together make the whole run of the drone and the super power: 3.4 + 8 *
// 0.2 = 5.0 s. An even count makes the last step an odd index, which leaves the drone visible when
// it flies off.
constexpr float POWERUP_BLINK_START = 3.4f;
constexpr int POWERUP_BLINKS = 8;
constexpr float POWERUP_BLINK_STEP = 0.2f;

// A random point high above the courier where the drone comes from and goes to.
glm::vec3 RandomDroneSkyPoint(float& r1, float& r2) {
  r1 = Random::Range(-DRONE_FAR_HEIGHT, DRONE_FAR_HEIGHT);
  r2 = Random::Range(0.0f, DRONE_FAR_HEIGHT);
  return {r1, DRONE_FAR_HEIGHT, r2};
}

}  // namespace

void PlayerObject::Awake() {
  if (!playerObjectTransform) playerObjectTransform = &GetTransform();
  // Lifts and landings are offsets from this rest position, so it has to be read before the first
  // one moves the holder.
  if (deliveryItemGroup) deliveryItemGroupInitLocalPosition = deliveryItemGroup->localPosition;
}

void PlayerObject::SetCollider(bool on) {
  if (playerGroupCollider) playerGroupCollider->SetEnabled(on);
}

void PlayerObject::EnableDemoMode() {
  playing = false;
  firstTapDone = false;
  playerObjectTransform->SetPosition({0, 0, 4});
  SetCollider(false);
}

void PlayerObject::Init() {
  InitForNewLevel();
  firstTapDone = false;
  if (playerModelGroupModel) playerModelGroupModel->SetActive(true);
}

void PlayerObject::InitForNewLevel() {
  playing = false;
  playerObjectTransform->SetPosition({0, 0, 4});
  if (courierRing) courierRing->SetActive(true);
  for (Transform* t : {playerGroup, playerModelGroup}) {
    if (!t) continue;
    // The death animations may still be moving them.
    Tweens::Cancel(t->Object());
    t->localPosition = glm::vec3(0.0f);
    t->localRotation = GameConfig::QUATERNION_IDENTITY;
  }
  SetCollider(false);
  // This ends in Face, which sets the body's rotation again from `direction`; the identity set
  // above lasts only for a courier facing down.
  DeactivatePowerups(false);
}

void PlayerObject::StartGame() {
  speed = INIT_SPEED;
  direction = GameConfig::PLAYER_DIRECTION_DOWN;
  firstTapDone = false;
  playing = true;
  SetCollider(true);
  // StartRunningAnimation cancels the model's tweens but keeps modelLiftTween, so a lift has to be
  // ended and its id cleared first.
  DeactivatePowerups(false);
  StartRunningAnimation();
}

void PlayerObject::StartGameAfterLevelChange() { StartGame(); }

// Unlike EndGame, this leaves the power-up with its timer and firstTapDone as they are.
void PlayerObject::PauseMovement() {
  playing = false;
  SetCollider(false);
  StopRunningAnimation();
}

void PlayerObject::EndGame() {
  playing = false;
  firstTapDone = false;
  if (courierRing) courierRing->SetActive(false);
  SetCollider(false);
  DeactivatePowerups(false);
  StopRunningAnimation();
}

void PlayerObject::Update() {
  if (!playing || !firstTapDone) return;
  glm::vec3 position = playerObjectTransform->Position();
  float z = position.z + static_cast<float>(direction) * speed * Time::deltaTime;
  // Past a limit the courier is put back on it and given a fixed direction, not a reversed one, so
  // an overshoot cannot flip it back and forth.
  if (z > GameManager::MOVEMENT_LIMIT_UP) {
    z = GameManager::MOVEMENT_LIMIT_UP;
    Face(GameConfig::PLAYER_DIRECTION_DOWN);
  } else if (z < GameManager::MOVEMENT_LIMIT_DOWN) {
    z = GameManager::MOVEMENT_LIMIT_DOWN;
    Face(GameConfig::PLAYER_DIRECTION_UP);
  }
  playerObjectTransform->SetPosition({0, 0, z});
}

void PlayerObject::Tap() {
  // In play the first tap only starts the movement and is used up; outside play a tap turns the
  // courier straight away.
  if (GameState::InPlay() && !firstTapDone) {
    firstTapDone = true;
    return;
  }
  Face(-direction);
}

void PlayerObject::Face(int newDirection) {
  direction = newDirection;
  if (!playerGroup) return;
  // A turn ends a drone spin under way, which would otherwise undo it; a spin
  // still in its delay starts later from the new facing.
  if (bodySpinBegun) StopBodySpin();
  playerGroup->localRotation = direction == GameConfig::PLAYER_DIRECTION_DOWN
                                   ? GameConfig::QUATERNION_IDENTITY
                                   : Transform::EulerToQuat(GameConfig::VECTOR3_180);
}

void PlayerObject::StartRunningAnimation() {
  if (!playerModelGroup) return;
  SceneObject& model = playerModelGroup->Object();
  Tweens::Cancel(model);
  // The tween swings from the angle set here, +2 degrees to -2 and back, 0.175 s each way or 0.35
  // s a cycle.
  playerModelGroup->SetLocalEulerAngles({0, 0, RUN_WADDLE_DEGREES});
  Tweens::Rotate(model, {0, 0, -RUN_WADDLE_DEGREES}, RUN_WADDLE_TIME)
      .SetEase(Ease::IN_OUT_QUAD)
      .SetLoopPingPong(-1);
}

void PlayerObject::StopRunningAnimation() {
  if (!playerModelGroup) return;
  Tweens::Cancel(playerModelGroup->Object());
  // The cancel above also ends a lift or landing, which runs on the same object, so its id is
  // dropped. The height is left alone; DeactivatePowerups(false) resets it.
  modelLiftTween = 0;
  playerModelGroup->localRotation = GameConfig::QUATERNION_IDENTITY;
}

void PlayerObject::ActivatePowerup(POWERUP powerup) {
  // A pickup during a running power-up is ignored: it neither extends nor replaces it.
  if (powerUp != POWERUP::NONE) return;
  powerUp = powerup;
  GameManager::Instance().powerupBonus = 0;
  GameManager::Instance().powerupBonusCount = 0;
  if (powerup == POWERUP::DRONE) {
    DroneTakeOff();
  } else if (powerup == POWERUP::SUPER_POWER) {
    AudioManager::Instance().PlaySound(SOUND::FIRE);
    speed = GameConfig::SPEED_POWERUP_SUPERPOWER;
    if (fxSuperPower) fxSuperPower->SetActive(true);
  }
  GameplayView::Current().ShowIngameActivePowerup(powerup, GameConfig::TIME_POWERUP);
  if (powerupTimer) StopRoutine(powerupTimer);
  powerupTimer = StartRoutine(PowerupTimer(powerup));
}

Routine PlayerObject::PowerupTimer(POWERUP powerup) {
  SceneObject* blinking = nullptr;
  if (powerup == POWERUP::SUPER_POWER) blinking = fxSuperPower;
  if (powerup == POWERUP::DRONE && drone) blinking = &drone->Object();
  if (powerup == POWERUP::SUPER_POWER || powerup == POWERUP::DRONE) {
    co_await WaitSeconds{POWERUP_BLINK_START};
    for (int i = 0; i < POWERUP_BLINKS; ++i) {
      if (powerUp == POWERUP::NONE) co_return;
      // Asked at every step, so a change of the setting shows at once.
      const bool steady = MotionPreference::Reduced();
      // Steps 0, 2, 4 and 6 hide it and 1, 3, 5 and 7 show it. With reduced motion it stays shown
      // and fxPowerupEnding gives the warning.
      if (blinking) blinking->SetActive(steady || i % 2 == 1);
      if (fxPowerupEnding) fxPowerupEnding->SetActive(steady);
      co_await WaitSeconds{POWERUP_BLINK_STEP};
    }
  } else {
    co_await WaitSeconds{GameConfig::TIME_POWERUP};
  }
  // This routine ends here; forget it so the deactivation does not stop it mid-step.
  powerupTimer = {};
  speed = INIT_SPEED;
  if (powerup == POWERUP::DRONE) {
    DroneLanding();
    // The landing has just started its tweens; true keeps them from being cancelled and the poses
    // from being reset at once.
    DeactivatePowerups(true);
  } else {
    DeactivatePowerups(false);
  }
}

void PlayerObject::StopBodySpin() {
  if (bodySpinTween) Tweens::Cancel(bodySpinTween);
  bodySpinTween = 0;
  bodySpinBegun = false;
}

// Also serves as the common reset, run whether or not a power-up is active. It does not touch
// speed: the timer and StartGame set that themselves.
void PlayerObject::DeactivatePowerups(bool ignoreDroneChanges) {
  powerUp = POWERUP::NONE;
  if (powerupTimer) StopRoutine(powerupTimer);
  powerupTimer = {};
  AudioManager::Instance().StopSound(SOUND::DRONE);
  AudioManager::Instance().StopSound(SOUND::FIRE);
  GameplayView::Current().HideActivePowerup();
  GameplayView::Current().HidePowerupBonus();
  if (fxSuperPower) fxSuperPower->SetActive(false);
  if (fxPowerupEnding) fxPowerupEnding->SetActive(false);
  if (ignoreDroneChanges) return;
  if (drone) {
    Tweens::Cancel(drone->Object());
    drone->Object().SetActive(false);
  }
  StopBodySpin();
  // The spin may have been cut off at any angle, so the body is put squarely back on its
  // direction.
  Face(direction);
  if (modelLiftTween) Tweens::Cancel(modelLiftTween);
  modelLiftTween = 0;
  if (playerModelGroup) playerModelGroup->localPosition = glm::vec3(0.0f);
  if (deliveryItemGroup) deliveryItemGroup->localPosition = deliveryItemGroupInitLocalPosition;
}

void PlayerObject::DroneTakeOff() {
  AudioManager::Instance().PlaySound(SOUND::DRONE);
  if (drone) {
    SceneObject& droneObject = drone->Object();
    // A landing still flying off would otherwise hide the drone when it completes.
    Tweens::Cancel(droneObject);
    float r1 = 0, r2 = 0;
    const glm::vec3 from = RandomDroneSkyPoint(r1, r2);
    const float r3 = Random::Range(-5.0f, 5.0f);
    drone->localPosition = from;
    // Tilts by half the sky offsets: r1 = 10 and r2 = 20 give -10 degrees about x and 5 about z.
    // The rotation tween below levels it out.
    drone->SetLocalEulerAngles({-0.5f * r2, r3, 0.5f * r1});
    droneObject.SetActive(true);
    const glm::vec3 to(0, DRONE_HOVER_HEIGHT, 0);
    // The drone's speed applies only once it has arrived, 0.6 s after the pickup; the branch
    // without a drone keeps the same delay.
    Tweens::MoveLocal(droneObject, to, DRONE_FLY_TIME).SetEase(Ease::OUT_SINE).SetOnComplete([this] {
      speed = GameConfig::SPEED_POWERUP_DRONE;
    });
    Tweens::Rotate(droneObject, glm::vec3(0.0f), 0.7f).SetEase(Ease::OUT_BACK);
  } else {
    Tweens::DelayedCall(&Object(), DRONE_FLY_TIME, [this] { speed = GameConfig::SPEED_POWERUP_DRONE; });
  }
  if (playerGroup) {
    const float turn = Random::Sign() * 360.0f;
    StopBodySpin();
    bodySpinTween = Tweens::RotateBy(playerGroup->Object(), {0, turn, 0}, 0.4f)
                        .SetEase(Ease::IN_OUT_QUAD)
                        .SetDelay(0.1f)
                        .SetOnStart([this] { bodySpinBegun = true; })
                        .SetOnComplete([this] {
                          bodySpinTween = 0;
                          bodySpinBegun = false;
                        })
                        .Id();
  }
  // The old lift is cancelled by id because the waddle runs on the same object and must go on. The
  // lift ends after 0.1 + 0.4 = 0.5 s, just before the drone arrives at 0.6 s.
  if (playerModelGroup) {
    // A landing still under way would otherwise finish over the new lift.
    if (modelLiftTween) Tweens::Cancel(modelLiftTween);
    // The callbacks hold only this, so that they fit in place and a lift allocates nothing.
    modelLiftTween =
        Tweens::MoveLocal(playerModelGroup->Object(), {0, MODEL_LIFT_HEIGHT, 0}, 0.4f)
            .SetEase(Ease::IN_OUT_QUAD)
            .SetDelay(0.1f)
            .SetOnUpdate([this](float) {
              if (deliveryItemGroup)
                deliveryItemGroup->localPosition =
                    deliveryItemGroupInitLocalPosition + glm::vec3(0, playerModelGroup->localPosition.y, 0);
            })
            .SetOnComplete([this] { modelLiftTween = 0; })
            .Id();
  }
}

void PlayerObject::DroneLanding() {
  if (playerModelGroup) {
    landingHolderStart = deliveryItemGroup ? deliveryItemGroup->localPosition : glm::vec3(0.0f);
    if (modelLiftTween) Tweens::Cancel(modelLiftTween);
    modelLiftTween =
        Tweens::MoveLocal(playerModelGroup->Object(), glm::vec3(0.0f), 0.3f)
            .SetEase(Ease::IN_BACK)
            .SetOnUpdate([this](float eased) {
              // Blends from the holder's position at the landing's start, which may be short of
              // the full lift: from 3 above rest, 0.5 gives 1.5 above.
              if (deliveryItemGroup)
                deliveryItemGroup->localPosition =
                    landingHolderStart + (deliveryItemGroupInitLocalPosition - landingHolderStart) * eased;
            })
            .SetOnComplete([this] {
              modelLiftTween = 0;
              if (deliveryItemGroup) deliveryItemGroup->localPosition = deliveryItemGroupInitLocalPosition;
              GameManager::Instance().ShowSmokeFXAtPlayerPosition();
            })
            .Id();
  }
  if (drone) {
    SceneObject& droneObject = drone->Object();
    Tweens::Cancel(droneObject);
    float r1 = 0, r2 = 0;
    Tweens::MoveLocal(droneObject, RandomDroneSkyPoint(r1, r2), DRONE_FLY_TIME)
        .SetEase(Ease::IN_BACK)
        .SetOnComplete([&droneObject] { droneObject.SetActive(false); });
  }
}

}  // namespace vel
