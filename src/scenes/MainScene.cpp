#include "art/CoinSprite.h"
#include "art/StreetPaletteFollower.h"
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
#include "scenes/CanvasLayouts.h"
#include "scenes/ChosenBallLayout.h"
#include "scenes/Layers.h"
#include "scenes/Palette.h"
#include "scenes/PoolTemplates.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenRecordLayout.h"
#include "scenes/UiLook.h"
#include "services/ScreenshotCamera.h"
#include "services/ScreenshotManager.h"
#include "ui/CanvasConfig.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"
#include "ui/UiTemplates.h"

namespace vel {

namespace {

constexpr glm::vec3 CAMERA_OFFSET{0, 36, -18};
constexpr float CAMERA_PITCH = 63.0f;
constexpr float CAMERA_FIELD_OF_VIEW = 48.0f;
constexpr glm::vec3 PLAYER_TRIGGER_CENTER{0, 0.8f, 0};
constexpr glm::vec3 PLAYER_TRIGGER_SIZE{0.9f, 1.6f, 0.7f};
constexpr float EFFECT_DURATION = 1.0f;
constexpr int COIN_SPRITE_PIXELS = 96;
constexpr std::size_t FLYING_GROUP_ROOM = 64;
constexpr Color SKY{0.56f, 0.82f, 0.95f, 1};
// From the canvas's top middle, where the ball on the main menu stands.
constexpr glm::vec2 MENU_BALL_SPOT{250, -560};
// Between a label spanning its button and the button's edges.
constexpr float BUTTON_TEXT_MARGIN = 14.0f;

struct MainSceneRefs {
  Manager* manager = nullptr;
  SceneObject* screenshotCamera = nullptr;
};

void BuildLocalManagers(MainSceneRefs& refs) {
  SceneObject& hub = SceneObject::Create("Manager");
  Manager& manager = hub.AddComponent<Manager>();
  manager.nativeShare = &hub.AddComponent<NativeShare>();
  manager.ReferTo(CreateLocalManagers());
  refs.manager = &manager;
}

std::uint32_t LayerBit(const char* name) { return 1u << Layers::NameToLayer(name); }

// The share picture's camera sits on the main one and sees the street as it
// does, and the share card on its own layer besides; it draws offscreen, only
// in the frame a picture is taken in.
SceneObject& BuildScreenshotCamera(ScreenshotManager& screenshots, Camera& main) {
  SceneObject& object = SceneObject::Create("ScreenshotCamera", &main.GetTransform());
  auto& camera = object.AddComponent<Camera>();
  camera.fieldOfView = main.fieldOfView;
  camera.nearClip = main.nearClip;
  camera.farClip = main.farClip;
  camera.clearColor = main.clearColor;
  camera.layerMask = main.layerMask | LayerBit(SCREENSHOT_LAYER);
  camera.rendersOffscreen = true;
  object.AddComponent<ScreenshotCamera>();
  object.SetActive(false);
  screenshots.mainCamera = &main;
  screenshots.screenshotCamera = &camera;
  return object;
}

// The gameplay camera rides on a rig that follows the courier along the
// street; it looks down the street towards +z, so the rows run across the
// portrait screen, the cars drive sideways and the courier runs up and down.
Camera& BuildCamera(GameManager& game, Transform& player) {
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
  camera.layerMask = ~(LayerBit(UI_3D_LAYER) | LayerBit(SCREENSHOT_LAYER));
  game.playerCameraShake = &cameraObject.AddComponent<CameraShake>();
  return camera;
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

Camera& BuildPlayer(GameManager& game) {
  SceneObject::Create("StreetPalette").AddComponent<StreetPaletteFollower>();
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
  // The item carried: picking up the first one in a run needs no heap.
  holder.transform.ReserveChildren(1);
  player.deliveryItemGroupInitLocalPosition = holder.transform.localPosition;

  player.courierRing = &models::BuildCourierRing(&body.transform);
  SceneObject& endingRing = models::BuildPowerupEndingRing(&body.transform);
  endingRing.SetActive(false);
  player.fxPowerupEnding = &endingRing;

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
  return BuildCamera(game, root.transform);
}

// The coin's picture, its flying symbol and the tag that puts it in a label;
// the player data keeps the rest of the currency.
void ConfigureCoinCurrency() {
  DataManager& data = DataManager::Instance();
  if (!data.currencies.empty()) return;
  Sprites::Register(art::COIN_SPRITE, art::CoinSprite(COIN_SPRITE_PIXELS));
  Currency coins;
  coins.type = CURRENCY_TYPE::COINS;
  coins.smallSprite = coins.bigSprite = art::COIN_SPRITE;
  coins.smallTextSpriteTag = coins.bigTextSpriteTag = std::string("<sprite=") + art::COIN_SPRITE + ">";
  coins.smallUIPrefab = BuildCoinSymbol;
  data.currencies.push_back(coins);
}

void BuildWorld(MainSceneRefs& refs) {
  ConfigureCoinCurrency();
  GameManager& game = *refs.manager->gameManager;
  game.streetGroup = &SceneObject::Create("Street").transform;
  Camera& camera = BuildPlayer(game);
  refs.screenshotCamera = &BuildScreenshotCamera(*refs.manager->screenshotManager, camera);
  BuildPoolTemplates(*refs.manager->poolManager);
}

// The player's ball bounces on the pavement by the title's right end, in
// front of the street's first houses.
void BuildMenuBall(UIManager& ui) {
  using namespace ui_build;
  RectTransform& spot = MakeRect("ChosenBallSpot", *ui.mainMenu.root, ui_look::TOP, ui_look::TOP,
                                 {0.5f, 0.5f}, MENU_BALL_SPOT, {1, 1});
  BuildChosenBallStand(ui, spot.Object(), nullptr, 0);
}

void BuildMainCanvas(MainSceneRefs& refs) {
  using namespace ui_build;
  UIManager& ui = *refs.manager->uiManager;
  ui.gameEnd.nativeShare = refs.manager->nativeShare;
  SceneObject& canvas = MakeCanvas("MainCanvas", 0, {750, 1334}, 0.0f);
  auto& config = AddCanvasConfig(canvas);
  ui.canvasMainConfig = &config;
  canvas.AddComponent<UIEventSystem>();
  auto& safeArea = MakeFullRect("SafeArea", canvas);
  safeArea.Object().SetActive(false);
  config.safeAreaRect = &safeArea;

  // Back to front: the world's labels, the HUD and the menus, the coin
  // counter, the windows over them, then the covers.
  ui.worldLabels.group = &MakeFullRect("FlyingCurrencyGroup", canvas);
  // Score pop-ups, speech bubbles and flying coins come and go under it in
  // play; with room for them all, a new high of them allocates nothing.
  ui.worldLabels.group->GetTransform().ReserveChildren(FLYING_GROUP_ROOM);
  BuildIngameHud(ui, safeArea.Object());
  BuildMainMenu(ui, safeArea.Object());
  BuildMenuBall(ui);
  BuildSignInLabel(ui);
  BuildInventoryMenu(ui, safeArea.Object());
  BuildGiftMenu(ui, safeArea.Object());
  // The coin counter stays in reach over the game-end menu: it opens the inventory from there.
  BuildGameEndMenu(ui, safeArea.Object());
  BuildCoinCounter(ui, safeArea.Object());
  BuildContinueMenu(ui, canvas);
  BuildPauseMenu(ui, canvas);
  BuildScreenRecordMenu(ui, canvas);
  BuildExitQuestion(ui, canvas);
  BuildSettingsMenu(ui, canvas);
  BuildNotificationQuestion(ui, canvas);
  BuildServiceWindows(ui, canvas);
  BuildTransition(ui, canvas);
  BuildMessageOverlay(ui, canvas);
  BuildStartupCover(ui, canvas);
  BuildShareCard(ui, *refs.screenshotCamera);
  KeepLabelsInsideButtons(canvas, BUTTON_TEXT_MARGIN);
  ShareButtonCaptionSizes(canvas);
  OutlineTextOverTheWorld(canvas, ui_look::RIM);
}

}  // namespace

void BuildMainScene(SceneBuild& build) {
  auto refs = std::make_shared<MainSceneRefs>();
  build.AddStep([refs] { BuildLocalManagers(*refs); });
  build.AddStep([refs] { BuildWorld(*refs); });
  build.AddStep([refs] { BuildMainCanvas(*refs); });
}

}  // namespace vel
