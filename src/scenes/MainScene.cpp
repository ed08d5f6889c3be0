#include "art/models/Models.h"
#include "boot/Manager.h"
#include "boot/ManagerRoster.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/effects/CameraShake.h"
#include "gameplay/effects/FXAutodisable.h"
#include "gameplay/effects/ParticleEffect.h"
#include "gameplay/player/DroneObject.h"
#include "gameplay/player/PlayerCameraRig.h"
#include "gameplay/player/PlayerCollider.h"
#include "gameplay/player/PlayerObject.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/Share.h"
#include "platform/render/Camera.h"
#include "pools/PoolManager.h"
#include "scenes/Palette.h"
#include "scenes/PoolTemplates.h"
#include "scenes/Scenes.h"
#include "ui/CanvasConfig.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"
#include "ui/UiTemplates.h"

namespace vel {

namespace {

constexpr glm::vec3 CAMERA_OFFSET{0, 36, -18};
constexpr float CAMERA_PITCH = 63.0f;
constexpr float CAMERA_FIELD_OF_VIEW = 54.0f;
constexpr glm::vec3 PLAYER_TRIGGER_CENTER{0, 0.8f, 0};
constexpr glm::vec3 PLAYER_TRIGGER_SIZE{0.9f, 1.6f, 0.7f};
constexpr float EFFECT_DURATION = 1.0f;
constexpr Color SKY{0.56f, 0.82f, 0.95f, 1};
constexpr Color COIN_YELLOW{1.0f, 0.8f, 0.15f, 1};
constexpr Color LABEL_SHADOW{0.05f, 0.1f, 0.2f, 0.45f};
constexpr Color TRANSITION_A{0.16f, 0.63f, 0.75f, 1};
constexpr Color TRANSITION_B{0.12f, 0.52f, 0.66f, 1};

struct MainSceneRefs {
  Manager* manager = nullptr;
};

void BuildLocalManagers(MainSceneRefs& refs) {
  SceneObject& hub = SceneObject::Create("Manager");
  Manager& manager = hub.AddComponent<Manager>();
  manager.nativeShare = &hub.AddComponent<NativeShare>();
  manager.ReferTo(CreateLocalManagers());
  refs.manager = &manager;
}

// The gameplay camera rides on a rig that follows the courier along the
// street; it looks down the street towards +z, so the rows run across the
// portrait screen, the cars drive sideways and the courier runs up and down.
void BuildCamera(GameManager& game, Transform& player) {
  SceneObject& rig = SceneObject::Create("CameraRig");
  auto& follow = rig.AddComponent<PlayerCameraRig>();
  follow.target = &player;
  rig.transform.localPosition = {0, 0, -4};
  SceneObject& cameraObject = SceneObject::Create("MainCamera", &rig.transform);
  cameraObject.transform.localPosition = CAMERA_OFFSET;
  cameraObject.transform.SetLocalEulerAngles({CAMERA_PITCH, 0, 0});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.fieldOfView = CAMERA_FIELD_OF_VIEW;
  camera.clearColor = SKY;
  game.playerCameraShake = &cameraObject.AddComponent<CameraShake>();
}

SceneObject& BuildEffect(const char* name, models::BurstModel (*build)(Transform*)) {
  SceneObject& fx = SceneObject::Create(name);
  const models::BurstModel burst = build(&fx.transform);
  auto& particles = fx.AddComponent<ParticleEffect>();
  particles.duration = EFFECT_DURATION;
  particles.SetParticles(burst.parts);
  fx.AddComponent<FXAutodisable>(&particles);
  fx.SetActive(false);
  return fx;
}

void BuildPlayer(GameManager& game) {
  SceneObject& root = SceneObject::Create("Player");
  root.transform.localPosition = {0, 0, GameManager::PLAYER_START_POSITION};
  root.AddComponent<Rigidbody>();
  auto& player = root.AddComponent<PlayerObject>();
  player.playerObjectTransform = &root.transform;

  SceneObject& body = SceneObject::Create("PlayerGroup", &root.transform);
  player.playerGroup = &body.transform;
  auto& collider = body.AddComponent<BoxCollider>(PLAYER_TRIGGER_CENTER, PLAYER_TRIGGER_SIZE);
  body.AddComponent<PlayerCollider>();
  player.playerGroupCollider = &collider;

  SceneObject& model = SceneObject::Create("PlayerModelGroup", &body.transform);
  player.playerModelGroup = &model.transform;
  player.playerModelGroupModel = models::BuildCourier(&model.transform).root;

  SceneObject& holder = SceneObject::Create("DeliveryItemGroup", &body.transform);
  holder.transform.localPosition = models::ITEM_HOLDER_POSITION;
  player.deliveryItemGroup = &holder.transform;
  player.deliveryItemGroupInitLocalPosition = holder.transform.localPosition;

  SceneObject* flame = models::BuildFlame(&body.transform).root;
  flame->SetActive(false);
  player.fxSuperPower = flame;

  const models::DroneModel droneModel = models::BuildDrone(&root.transform);
  auto& drone = droneModel.root->AddComponent<DroneObject>();
  for (SceneObject* propeller : droneModel.propellers) drone.propellers.push_back(&propeller->transform);
  droneModel.root->SetActive(false);
  player.drone = &droneModel.root->transform;

  game.playerObject = &player;
  game.playerTransform = &root.transform;
  game.fxSmoke = &BuildEffect("FxSmoke", models::BuildSmoke).transform;
  game.fxSplash = &BuildEffect("FxSplash", models::BuildSplash).transform;
  BuildCamera(game, root.transform);
}

// The coin's flying symbol; the player data keeps the rest of the currency.
void ConfigureCoinCurrency() {
  DataManager& data = DataManager::Instance();
  if (!data.currencies.empty()) return;
  Currency coins;
  coins.type = CURRENCY_TYPE::COINS;
  coins.smallUIPrefab = BuildCoinSymbol;
  data.currencies.push_back(coins);
}

void BuildWorld(MainSceneRefs& refs) {
  ConfigureCoinCurrency();
  GameManager& game = *refs.manager->gameManager;
  game.streetGroup = &SceneObject::Create("Street").transform;
  BuildPlayer(game);
  BuildPoolTemplates(*refs.manager->poolManager);
}

void BuildIngameHud(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  const glm::vec2 top(0.5f, 1.0f), centre(0.5f, 0.5f), bottom(0.5f, 0.0f);
  RectTransform& hud = MakeFullRect("IngameHud", canvas);
  ui.ingameHud = &hud.Object();
  Text& score = AddText(MakeRect("Score", hud.Object(), top, top, {0.5f, 1}, {0, -60}, {600, 170}), "0", 150,
                        palette::WHITE);
  score.bold = true;
  score.shadowColor = LABEL_SHADOW;
  score.shadowOffset = {6, -8};
  ui.ingameScoreLabel = &score;
  const glm::vec2 topRight(1, 1);
  RectTransform& coins = MakeRect("Coins", hud.Object(), topRight, topRight, {1, 1}, {-40, -70}, {300, 90});
  ui.ingameCoinLabel = &AddText(coins, "0", 72, COIN_YELLOW);
  ui.ingameCoinLabel->align = Text::Align::RIGHT;
  ui.currencyAmountFlyToPosition = &coins;

  RectTransform& countdown =
      MakeRect("Countdown", hud.Object(), centre, centre, centre, {0, 120}, {900, 400});
  ui.ingameCountdown = &countdown.Object();
  ui.ingameCountdownLabel = &AddText(countdown, "3", 340, palette::WHITE);
  ui.ingameCountdownLabel->bold = true;
  ui.ingameCountdownLabel->shadowColor = LABEL_SHADOW;
  ui.ingameCountdownLabel->shadowOffset = {10, -14};
  countdown.Object().SetActive(false);

  RectTransform& tap = MakeRect("TapIndicator", hud.Object(), bottom, bottom, {0.5f, 0}, {0, 110}, {900, 90});
  AddText(tap, "Tap to turn", 64, palette::WHITE).shadowColor = LABEL_SHADOW;
  ui.tapIndicator = &tap.Object();
  tap.Object().SetActive(false);

  RectTransform& powerup =
      MakeRect("ActivePowerup", hud.Object(), top, top, {0.5f, 1}, {0, -250}, {400, 110});
  ui.ingameActivePowerup = &powerup.Object();
  // Icon-font glyphs: a plane for the drone, a flame for the super power.
  const std::pair<const char*, const char*> icons[] = {{"DRONE", "\uf072"}, {"FIRE", "\uf06d"}};
  for (const auto& [name, glyph] : icons) {
    RectTransform& icon =
        MakeRect(name, powerup.Object(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {140, 100});
    Text& label = AddText(icon, glyph, 84, palette::WHITE);
    label.shadowColor = LABEL_SHADOW;
    ui.ingamePowerupIcons.push_back(&icon.Object());
  }
  RectTransform& bar =
      MakeRect("Bar", powerup.Object(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {150, 0}, {250, 100});
  AddImage(bar, COIN_YELLOW).cornerRadius = 20;
  ui.ingameActivePowerupProgressBar = &bar;
  powerup.Object().SetActive(false);

  RectTransform& bonus = MakeRect("PowerupBonus", hud.Object(), top, top, {0.5f, 1}, {0, -370}, {900, 90});
  ui.ingamePowerupBonusMessage = &bonus.Object();
  ui.ingamePowerupBonusLabel = &AddText(bonus, "", 64, palette::WHITE);
  ui.ingamePowerupBonusLabel->shadowColor = LABEL_SHADOW;
  bonus.Object().SetActive(false);

  ui.flyingCurrencyGroup = &MakeFullRect("FlyingCurrencyGroup", canvas);
  hud.Object().SetActive(false);
}

void BuildTransition(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& root = MakeFullRect("Transition", canvas);
  ui.transition = &root.Object();
  for (int i = 0; i < 5; ++i) {
    // Five horizontal bands stacked over the screen.
    const float low = i / 5.0f, high = (i + 1) / 5.0f;
    RectTransform& panel = MakeRect("Panel" + std::to_string(i), root.Object(), {0, low}, {1, high},
                                    {0.5f, 0.5f}, {0, 0}, {0, 2});
    AddImage(panel, i % 2 == 0 ? TRANSITION_A : TRANSITION_B);
    ui.transitionParts[i] = &panel;
  }
  RectTransform& label =
      MakeRect("Caption", root.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 220});
  ui.transitionLabel = &AddText(label, "", 170, palette::WHITE);
  ui.transitionLabel->bold = true;
  label.Object().transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  root.Object().SetActive(false);
}

void BuildMainCanvas(MainSceneRefs& refs) {
  using namespace ui_build;
  SceneObject& canvas = MakeCanvas("MainCanvas", 0, {1080, 1920}, 0.0f);
  auto& config = AddCanvasConfig(canvas);
  canvas.AddComponent<UIEventSystem>();
  auto& safeArea = MakeFullRect("SafeArea", canvas);
  safeArea.Object().SetActive(false);
  config.safeAreaRect = &safeArea;

  BuildIngameHud(*refs.manager->uiManager, canvas);
  BuildTransition(*refs.manager->uiManager, canvas);

  // The cover starts fully opaque so the switch from the loading scene is seamless.
  auto& overlay = MakeFullRect("TransitionOverlay", canvas);
  Image& image = AddImage(overlay, Color::From(GameConfig::COLOR_TRANSITION_FULL));
  refs.manager->uiManager->transitionOverlay = &image;
}

}  // namespace

void BuildMainScene(SceneBuild& build) {
  auto refs = std::make_shared<MainSceneRefs>();
  build.AddStep([refs] { BuildLocalManagers(*refs); });
  build.AddStep([refs] { BuildWorld(*refs); });
  build.AddStep([refs] { BuildMainCanvas(*refs); });
}

}  // namespace vel
