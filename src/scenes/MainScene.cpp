#include "art/Primitives.h"
#include "config/GameConfig.h"
#include "core/DebugManager.h"
#include "core/Manager.h"
#include "gameplay/GameManager.h"
#include "platform/Scene.h"
#include "platform/Share.h"
#include "platform/render/Camera.h"
#include "pools/PoolManager.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuild.h"
#include "services/ScreenRecordingManager.h"
#include "services/ScreenshotManager.h"
#include "ui/CanvasConfig.h"
#include "ui/UIManager.h"

namespace vel {

namespace {

struct MainSceneRefs {
  Manager* manager = nullptr;
};

void BuildLocalManagers(MainSceneRefs& refs) {
  SceneObject& hub = SceneObject::Create("Manager");
  Manager& manager = hub.AddComponent<Manager>();
  manager.nativeShare = &hub.AddComponent<NativeShare>();
  manager.gameManager = &SceneObject::Create("GameManager").AddComponent<GameManager>();
  manager.uiManager = &SceneObject::Create("UIManager").AddComponent<UIManager>();
  manager.poolManager = &SceneObject::Create("PoolManager").AddComponent<PoolManager>();
  manager.debugManager = &SceneObject::Create("DebugManager").AddComponent<DebugManager>();
  manager.screenshotManager = &SceneObject::Create("ScreenshotManager").AddComponent<ScreenshotManager>();
  manager.screenRecordingManager =
      &SceneObject::Create("ScreenRecordingManager").AddComponent<ScreenRecordingManager>();
  refs.manager = &manager;
}

void BuildWorld() {
  SceneObject& cameraObject = SceneObject::Create("MainCamera");
  cameraObject.transform.localPosition = {0, 14, -12};
  cameraObject.transform.SetLocalEulerAngles({50, 0, 0});
  cameraObject.AddComponent<Camera>();

  SceneObject& ground = SceneObject::Create("Ground");
  ground.transform.localPosition = {0, -0.5f, 0};
  ground.AddComponent<MeshRenderer>(MakeBox({40, 1, 80}, {0.55f, 0.78f, 0.42f}));
}

void BuildMainCanvas(MainSceneRefs& refs) {
  using namespace ui_build;
  SceneObject& canvas = MakeCanvas("MainCanvas", 0, {1080, 1920}, 0.0f);
  auto& config = canvas.AddComponent<CanvasConfig>();
  config.canvas = canvas.GetComponent<Canvas>();
  config.canvasRectTransform = canvas.GetComponent<RectTransform>();
  config.canvasScaler = canvas.GetComponent<CanvasScaler>();
  canvas.AddComponent<UIEventSystem>();
  auto& safeArea = MakeFullRect("SafeArea", canvas);
  safeArea.Object().SetActive(false);
  config.safeAreaRect = &safeArea;

  // The cover starts fully opaque so the switch from the loading scene is seamless.
  auto& overlay = MakeFullRect("TransitionOverlay", canvas);
  Image& image = AddImage(overlay, Color::From(GameConfig::COLOR_TRANSITION_FULL));
  refs.manager->uiManager->transitionOverlay = &image;
}

}  // namespace

void BuildMainScene(SceneBuild& build) {
  auto refs = std::make_shared<MainSceneRefs>();
  build.AddStep([refs] { BuildLocalManagers(*refs); });
  build.AddStep([] { BuildWorld(); });
  build.AddStep([refs] { BuildMainCanvas(*refs); });
}

}  // namespace vel
