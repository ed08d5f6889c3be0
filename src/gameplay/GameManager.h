#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "config/Enums.h"
#include "framework/GenericSingleton.h"
#include "gameplay/RunSession.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/Routine.h"

namespace vel {

class PlayerObject;
class CameraShake;
class DeliveryItemObject;
class StreetObject;

// The game session: builds the play field for a level, starts, ends and
// continues runs, turns taps into player commands, receives the player's
// trigger hits and keeps the score and the level.
class GameManager : public GenericSingleton<GameManager> {
 public:
  // ---- Session ----
  GAME_CONTINUE gameContinue = GAME_CONTINUE::NONE;
  GAME_MODE gameMode = GAME_MODE::MODE_1;
  std::int64_t score = 0;
  int deliveryItemsRemaining = 0;
  int level = 1;
  int powerupBonus = 0;
  int powerupBonusCount = 0;
  // The level a new run starts at; the bench mode starts higher to measure a busy street.
  static inline int startLevel = 1;

  // Scene references, set by the main scene.
  Transform* playerTransform = nullptr;
  PlayerObject* playerObject = nullptr;
  CameraShake* playerCameraShake = nullptr;
  Transform* fxSmoke = nullptr;
  Transform* fxSplash = nullptr;

  static inline float MOVEMENT_LIMIT_UP = 4.0f;
  static inline float MOVEMENT_LIMIT_DOWN = -14.0f;

  static inline int layerPickupArea = -1;
  static inline int layerDeliveryArea = -1;
  static inline int layerDanger = -1;
  static inline int layerCollectible = -1;
  static inline int layerFallCollider = -1;

  // A run is about to be built, before anything of it is drawn from the random source.
  static inline Event<> OnRunStarting;
  static inline Event<> OnGameStarted;
  static inline Event<std::int64_t> OnScoreUpdated;
  static inline Event<> OnGameEnding;
  // The death animation has ended: the run as it stands.
  static inline Event<const RunResult&> OnGamePausedForContinue;
  // A short wait later: the run is offered a continue,
  static inline Event<const RunResult&> OnContinueOffered;
  // or it is over and saved.
  static inline Event<const RunResult&> OnRunFinished;
  static inline Event<> OnGameContinued;
  static inline Event<> OnGameEnded;
  static inline Event<> OnGameLevelChanged;

  void CreateDemoScene();
  void InitGame();
  void StartGame();
  void ResetGameArea();
  void ContinueGame();
  // Pays for the continue offered; false when none is.
  bool PayForContinue();
  // The continue offered is not taken: the run is over.
  void DeclineContinue() { FinishRun(); }
  void LevelOverlayVisible();
  void LevelOverlayHidden();
  void Pause() {}
  void Unpause() {}

  void PlayerHitPickupArea();
  void PlayerHitDeliveryArea();
  void PlayerHitDanger(SceneObject& object);
  void PlayerHitFallCollider(SceneObject& object);
  void PlayerHitCollectible(SceneObject& object);
  void ShowSmokeFXAtPlayerPosition();

  // True while the tap recogniser listens for the courier's taps.
  bool TapsEnabled() const { return tapRecognizer && tapRecognizer->Enabled(); }

  // ---- Street (street/) ----
  static constexpr float ROAD_DEPTH = 2.5f;
  static constexpr float ROAD_DEPTH_HALF = 1.25f;
  static constexpr float PAVEMENT_MIDDLE_DEPTH = 5.0f;
  static constexpr float PAVEMENT_MIDDLE_DEPTH_HALF = 2.5f;
  static constexpr int INIT_STREET_COUNT = 2;
  static constexpr float PLAYER_START_POSITION = 4.0f;
  static constexpr float MOVEMENT_LIMIT_SAFE_AREA_OFFSET = 4.0f;
  static constexpr float CAR_SPAWN_POSITION = 20.0f;

  std::vector<INGAME_OBJECT> streetObjects;  // row order, index 0 nearest the start
  Transform* streetGroup = nullptr;          // parent of every row; set by the main scene
  SceneObject* startPavement = nullptr;
  StreetObject* startPavementStreetObject = nullptr;
  SceneObject* middlePavement = nullptr;
  StreetObject* middlePavementStreetObject = nullptr;
  SceneObject* endPavement = nullptr;
  StreetObject* endPavementStreetObject = nullptr;

  static std::vector<INGAME_OBJECT> CreateStreetOrder(int level, bool demoMode);
  // Builds and places the street of the current level, or the demo street.
  void CreateStreet(bool demoMode);
  // Null when the pool gives nothing.
  SceneObject* CreateStreetPart(INGAME_OBJECT type, float zPosition);
  int GetMaxCarCountOnStreet() const;

  // ---- Delivery (items/) ----
  static constexpr int MAX_DELIVERY_ITEMS_ON_CONVEYOR = 6;
  INGAME_OBJECT activeDeliveryObjectIngameObject = INGAME_OBJECT::NONE;
  std::vector<DeliveryItemObject*> deliveryItems;
  Transform* deliveryItemReadyPosition = nullptr;
  glm::vec3 deliveryItemReadyPositionOffset{1.2f, 0.0f, 0.0f};
  bool playerHasDeliveryItem = false;
  Transform* activeDeliveryItem = nullptr;
  DeliveryItemObject* activeDeliveryItemObject = nullptr;

  void SetRandomDeliveryObject();
  void CreateDeliveryItems();

 protected:
  void Init() override;
  void OnDestroy() override;

 private:
  void StartGameAfterLevelChange();
  void InitNewLevel();
  void StopTaps();
  void ArmTaps();
  int NextPowerupBonus();
  void AddScore(std::int64_t points);
  void ScoreDelivery();
  void KnockCarAway(SceneObject& carObject);
  void EndRunByCar();
  void FinishDeath(Transform* fx, RunEnd cause);
  Routine WaitBeforeContinueMenu();
  void FinishRun();
  Routine WaitAndHideLevelTransition();

  // Delivery half.
  DeliveryItemObject* TakeDeliveryItem(glm::vec3 position);
  void ReturnAllDeliveryItems();
  void FlingDeliveryItem();
  // after: the deliveries still needed once the item just taken is delivered.
  Routine RefillConveyor(int after);
  RoutineHandle conveyorRefill;

  std::unique_ptr<TouchRecognizer> tapRecognizer;
  bool tapPossible = false;
  RunSession run;
};

}  // namespace vel
