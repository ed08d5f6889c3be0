/*
 * Runs one session of the game: it builds the level, opens and closes play, and turns what the
 * player touches into score, power-ups or death. InitGame must come before StartGame, which arms
 * the taps that move the player. Scored deliveries count deliveryItemsRemaining down, and the last
 * one hands over to the view's transition; LevelOverlayVisible then builds the next level and
 * LevelOverlayHidden restarts play. Both deaths meet in FinishDeath, which leads after a wait to
 * an offered continue or to FinishRun. RunSession keeps the run's result, while score, level and
 * the bonus chain live here.
 */
#include "gameplay/GameManager.h"
#include "gameplay/GameplayView.h"

#include "config/GameConfig.h"
#include "framework/AnalyticsReport.h"
#include "framework/GameState.h"
#include "gameplay/effects/CameraShake.h"
#include "gameplay/player/PlayerObject.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/CollectibleObject.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "services/AudioManager.h"
#include "services/QualityManager.h"

namespace vel {

namespace {

constexpr float CAR_KNOCK_DISTANCE = 20.0f;
constexpr float CAR_KNOCK_SPIN = 720.0f;
constexpr float DEATH_BODY_JUMP = 10.0f;
constexpr float DEATH_BODY_SINK = -1.95f;
constexpr float DEATH_SHAKE_TIME = 0.15f;
constexpr float SHAKE_AMOUNT = 0.5f;
constexpr float KNOCK_SHAKE_TIME = 0.1f;
constexpr float WAIT_BEFORE_CONTINUE_MENU = 1.5f;
// A coin picked up in a run counts double.
constexpr int COINS_PER_PICKUP = 2;

ScreenRect WholeScreen() {
  return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

}  // namespace

void GameManager::Init() {
  tapRecognizer = std::make_unique<TouchRecognizer>(WholeScreen(), 0);
  // One touch gives one tap: the flag goes down on entering and comes back up when the touch
  // exits, so a further entry before that is ignored.
  tapRecognizer->onTouchEntered = [this] {
    if (!tapPossible) return;
    if (playerObject) playerObject->Tap();
    tapPossible = false;
  };
  tapRecognizer->onTouchExited = [this] { tapPossible = true; };
  tapRecognizer->SetEnabled(false);
  // The recogniser holds its own rectangle, so a resize has to hand it the new one.
  Screen::OnResized.Add(this, [this] { tapRecognizer->area = WholeScreen(); });

  layerPickupArea = Layers::NameToLayer("PickupArea");
  layerDeliveryArea = Layers::NameToLayer("DeliveryArea");
  layerDanger = Layers::NameToLayer("Danger");
  layerCollectible = Layers::NameToLayer("Collectible");
  layerFallCollider = Layers::NameToLayer("FallCollider");
  initialized = true;
}

void GameManager::OnDestroy() {
  // The handler captures this, so it must be gone before the manager is.
  Screen::OnResized.Remove(this);
  GenericSingleton<GameManager>::OnDestroy();
}

void GameManager::StopTaps() {
  tapPossible = false;
  tapRecognizer->SetEnabled(false);
  tapRecognizer->Reset();
}

// Sets the flag after the reset, so the first touch counts even if StopTaps or an earlier tap had
// left it down.
void GameManager::ArmTaps() {
  tapRecognizer->Reset();
  tapPossible = true;
  tapRecognizer->SetEnabled(true);
}

void GameManager::CreateDemoScene() {
  playerObject->EnableDemoMode();
  CreateStreet(true);
}

void GameManager::ResetGameArea() {
  // The refill stops before the items go back, so it cannot wake later and work on a conveyor
  // already emptied.
  if (conveyorRefill) StopRoutine(conveyorRefill);
  conveyorRefill = {};
  ReturnAllDeliveryItems();
  OnGameEnded.Raise();
}

void GameManager::InitGame() {
  OnRunStarting.Raise();
  MOVEMENT_LIMIT_UP = 4.0f;
  activeDeliveryItem = nullptr;
  activeDeliveryItemObject = nullptr;
  playerHasDeliveryItem = false;
  score = 0;
  deliveryItems.clear();
  // The level is set before CreateStreet builds from it, and it is also the number of deliveries
  // asked for: a start at level 3 needs 3.
  level = startLevel;
  deliveryItemsRemaining = startLevel;
  powerupBonus = powerupBonusCount = 0;
  SetRandomDeliveryObject();
  OnScoreUpdated.Raise(0);
  CreateStreet(false);
  CreateDeliveryItems();
  playerObject->Init();
  // The level's own routines, its bridges', run from now on: those that play
  // starts find their frames made.
  Routines::KeepSpare();
}

void GameManager::StartGame() {
  gameContinue = GAME_CONTINUE::NONE;
  // Clears the last run's result, its continued mark included, so this run can be offered a
  // continue again.
  run.Begin();
  gameMode = GAME_MODE::MODE_1;
  if (QualityManager::Exists()) {
    QualityManager& quality = QualityManager::Instance();
    if (quality.Enabled() && !quality.qualityLevelDetermined) quality.StartAutomaticQualityCheck();
  }
  playerObject->StartGame();
  ArmTaps();
  GameState::Set(GAMESTATE::PLAYING);
  OnGameStarted.Raise();
  AnalyticsReport::Report(ANALYTICS_EVENT::Playing);
}

void GameManager::ContinueGame() {
  run.Continued();
  GameState::Set(GAMESTATE::PLAYING_CONTINUE);
  // An item in hand was flung away by the death, so the conveyor is filled afresh;
  // deliveryItemsRemaining is not reset here, and the level goes on with the count it had.
  if (playerHasDeliveryItem) {
    if (conveyorRefill) StopRoutine(conveyorRefill);
    conveyorRefill = {};
    ReturnAllDeliveryItems();
    CreateDeliveryItems();
  }
  playerObject->Init();
  ArmTaps();
  playerObject->StartGame();
  OnGameContinued.Raise();
}

void GameManager::LevelOverlayVisible() {
  OnGameLevelChanged.Raise();
  InitNewLevel();
  StartRoutine(WaitAndHideLevelTransition());
}

Routine GameManager::WaitAndHideLevelTransition() {
  co_await NextFrame{};
  GameplayView::Current().HideTransition(true);
}

// Unlike InitGame, keeps score and level: ScoreDelivery has already raised the level, so finishing
// level 3 asks for 4 deliveries here. The bonus chain starts over.
void GameManager::InitNewLevel() {
  activeDeliveryItem = nullptr;
  activeDeliveryItemObject = nullptr;
  playerHasDeliveryItem = false;
  deliveryItems.clear();
  powerupBonus = powerupBonusCount = 0;
  deliveryItemsRemaining = level;
  SetRandomDeliveryObject();
  OnScoreUpdated.Raise(score);
  CreateStreet(false);
  CreateDeliveryItems();
  playerObject->InitForNewLevel();
  Routines::KeepSpare();
}

void GameManager::LevelOverlayHidden() { StartGameAfterLevelChange(); }

void GameManager::StartGameAfterLevelChange() {
  playerObject->StartGameAfterLevelChange();
  ArmTaps();
  GameState::Set(GAMESTATE::PLAYING);
  OnGameStarted.Raise();
}

// Doubles from call to call: 1, 2, 4, 8, with powerupBonusCount at 4 by then. Drone deliveries and
// knocked cars draw on the same chain, which starts again from 1 when powerupBonus is zero.
int GameManager::NextPowerupBonus() {
  if (powerupBonus <= 0) {
    powerupBonus = 1;
    powerupBonusCount = 1;
  } else {
    powerupBonus *= 2;
    ++powerupBonusCount;
  }
  return powerupBonus;
}

void GameManager::AddScore(std::int64_t points) {
  score += points;
  OnScoreUpdated.Raise(score);
}

void GameManager::ScoreDelivery() {
  if (playerObject->powerUp == POWERUP::DRONE) {
    const int bonus = NextPowerupBonus();
    AddScore(bonus);
    GameplayView::Current().ShowPowerupBonus(bonus, POWERUP::DRONE);
    AudioManager::Instance().PlayPowerupCombo(powerupBonusCount, false);
  } else {
    AddScore(1);
  }
  AudioManager::Instance().PlaySound(SOUND::SCORE);

  activeDeliveryItem = nullptr;
  activeDeliveryItemObject = nullptr;
  // The count ahead of the decrement: with 2 left it is 2 and play goes on, with 1 left it is 1
  // and the level is done.
  const int before = deliveryItemsRemaining--;
  if (before > 1) return;
  ++level;
  StopTaps();
  GameState::Set(GAMESTATE::LOADING_NEXT_LEVEL);
  playerObject->PauseMovement();
  playerObject->DeactivatePowerups(false);
  GameplayView::Current().ShowTransition(level);
}

void GameManager::PlayerHitDanger(SceneObject& object) {
  const POWERUP powerUp = playerObject->powerUp;
  if (powerUp == POWERUP::DRONE) return;
  if (powerUp == POWERUP::SUPER_POWER) {
    KnockCarAway(object);
    return;
  }
  EndRunByCar();
}

void GameManager::KnockCarAway(SceneObject& carObject) {
  CarObject* car = carObject.GetComponent<CarObject>();
  // A car stays inactive while it flies, so a second hit on it earns nothing.
  if (!car || !car->active) return;
  car->active = false;
  Transform& carTransform = carObject.transform;
  carTransform.SetParent(nullptr, true);
  const glm::vec3 c = carTransform.Position();
  // The car flies away from the player: with the player at x 2 and the car at 0 it heads for x
  // -20, and the spin's sign follows the same side.
  const bool fromRight = playerTransform->Position().x > c.x;
  const glm::vec3 to(fromRight ? c.x - CAR_KNOCK_DISTANCE : c.x + CAR_KNOCK_DISTANCE,
                     c.y + CAR_KNOCK_DISTANCE, c.z);
  const float time = GameConfig::TIME_ANIMATION_POWERUP_HIT_OBJECT;
  Tweens::Move(carObject, to, time).SetEase(Ease::OUT_QUAD).SetOnComplete([car] { car->ReturnToPool(); });
  Tweens::RotateBy(carObject, {0, 0, fromRight ? -CAR_KNOCK_SPIN : CAR_KNOCK_SPIN}, time)
      .SetEase(Ease::OUT_QUAD);

  const int bonus = NextPowerupBonus();
  GameplayView::Current().ShowPowerupBonus(bonus, POWERUP::SUPER_POWER);
  GameplayView::Current().CreateScoreIncrease(bonus, c);
  AddScore(bonus);
  AudioManager::Instance().PlayPowerupCombo(powerupBonusCount, true);
  if (playerCameraShake) playerCameraShake->Shake(KNOCK_SHAKE_TIME, SHAKE_AMOUNT);
}

void GameManager::EndRunByCar() {
  AudioManager::Instance().PlaySound(SOUND::PLAYER_HIT_CAR);
  OnGameEnding.Raise();
  StopTaps();
  playerObject->EndGame();

  Tweens::Move(playerTransform->Object(), {0, 0, 2}, GameConfig::TIME_ANIMATION_GAME_END_MOVEMENT)
      .SetEase(Ease::OUT_QUAD);
  Transform* body = playerObject->playerGroup;
  Transform* model = playerObject->playerModelGroup;
  // Up in one half and back down in the other, so the jump ends with the throw and the roll, and
  // FinishDeath runs as the body lands.
  const float half = GameConfig::TIME_ANIMATION_GAME_END_MOVEMENT * 0.5f;
  Tweens::MoveLocal(body->Object(), {0, DEATH_BODY_JUMP, 0}, half)
      .SetEase(Ease::IN_OUT_QUAD)
      .SetLoopPingPong(1)
      .SetOnComplete([this] {
        FinishDeath(fxSmoke, RunEnd::CAR);
        AudioManager::Instance().PlaySound(SOUND::PLAYER_HIT_GROUND);
      });
  // Drawn in turn: the order of a call's arguments is unspecified.
  const float thrownX = Random::Range(-3.0f, 3.0f);
  const float thrownZ = Random::Range(-1.0f, 1.0f);
  const glm::vec3 thrown(thrownX, 0, thrownZ);
  // The throw moves the model while the jump moves the group, so the two local moves do not
  // overwrite each other.
  Tweens::MoveLocal(model->Object(), thrown, GameConfig::TIME_ANIMATION_GAME_END_MOVEMENT);
  const float roll = Random::Sign() * 270.0f;
  Tweens::RotateBy(model->Object(), {roll, 0, 0}, GameConfig::TIME_ANIMATION_GAME_END_MOVEMENT)
      .SetEase(Ease::IN_OUT_QUAD);
  if (playerHasDeliveryItem) FlingDeliveryItem();
}

void GameManager::PlayerHitFallCollider(SceneObject& /*object*/) {
  // Either power-up keeps the player from falling in, and a hit outside play is dropped so that it
  // cannot end the run.
  if (!GameState::InPlay() || playerObject->powerUp == POWERUP::SUPER_POWER ||
      playerObject->powerUp == POWERUP::DRONE)
    return;
  AudioManager::Instance().PlaySound(SOUND::PLAYER_HIT_WATER);
  OnGameEnding.Raise();
  StopTaps();
  playerObject->EndGame();
  Tweens::MoveLocal(playerObject->playerGroup->Object(), {0, DEATH_BODY_SINK, 0},
                    GameConfig::TIME_ANIMATION_GAME_END_FALL_IN_RIVER)
      .SetEase(Ease::IN_OUT_QUAD)
      .SetOnComplete([this] { FinishDeath(fxSplash, RunEnd::RIVER); });
  if (playerHasDeliveryItem) FlingDeliveryItem();
}

// The common end of both deaths, called when the body's animation completes, so the model's
// position is where it came to rest.
void GameManager::FinishDeath(Transform* fx, RunEnd cause) {
  const glm::vec3 at = playerObject->playerModelGroup->Position();
  GameplayView::Current().CreateSpeechBubble(at);
  if (playerCameraShake) playerCameraShake->Shake(DEATH_SHAKE_TIME, SHAKE_AMOUNT);
  if (fx) {
    fx->SetPosition(at);
    fx->Object().SetActive(true);
  }
  run.Crashed(cause, score, level);
  OnGamePausedForContinue.Raise(run.Result());
  StartRoutine(WaitBeforeContinueMenu());
}

// The run has ended; the state stays PLAYING (or PLAYING_CONTINUE) for the
// wait, so back and the background still pause it.
Routine GameManager::WaitBeforeContinueMenu() {
  co_await WaitSeconds{WAIT_BEFORE_CONTINUE_MENU};
  // Asked after the wait, so it goes by the wallet as it is now, with the coins picked up in this
  // run already in it.
  if (run.ContinueOffered()) {
    OnContinueOffered.Raise(run.Result());
  } else {
    FinishRun();
  }
}

bool GameManager::PayForContinue() {
  if (!run.PayForContinue()) return false;
  gameContinue = GAME_CONTINUE::WITH_SOFT_CURRENCY;
  return true;
}

void GameManager::FinishRun() {
  run.Finish(gameMode == GAME_MODE::MODE_1);
  OnRunFinished.Raise(run.Result());
}

void GameManager::PlayerHitCollectible(SceneObject& object) {
  CollectibleObject* pickup = object.GetComponent<CollectibleObject>();
  if (!pickup || playerObject->powerUp == POWERUP::DRONE) return;
  switch (pickup->ingameObject) {
    case INGAME_OBJECT::COLLECTIBLE_COIN:
      AudioManager::Instance().PlaySound(SOUND::COIN_PICKUP);
      run.CollectCoins(COINS_PER_PICKUP);
      // The position is read before the pickup returns to the pool, after which its place may no
      // longer hold.
      GameplayView::Current().CreateIngameFlyingCurrency(object.transform.Position(), COINS_PER_PICKUP);
      pickup->ReturnToPool();
      break;
    case INGAME_OBJECT::COLLECTIBLE_SUPERMODE:
      pickup->ReturnToPool();
      AudioManager::Instance().PlaySound(SOUND::POWERUP_PICKUP);
      playerObject->ActivatePowerup(POWERUP::SUPER_POWER);
      break;
    case INGAME_OBJECT::COLLECTIBLE_DRONE:
      pickup->ReturnToPool();
      AudioManager::Instance().PlaySound(SOUND::POWERUP_PICKUP);
      playerObject->ActivatePowerup(POWERUP::DRONE);
      break;
    default:
      break;
  }
}

void GameManager::ShowSmokeFXAtPlayerPosition() {
  if (!fxSmoke) return;
  // Moved before it is switched on, so the smoke does not show at its last place.
  fxSmoke->SetPosition(playerObject->playerModelGroup->Position());
  fxSmoke->Object().SetActive(true);
}

}  // namespace vel
