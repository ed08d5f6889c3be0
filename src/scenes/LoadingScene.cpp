/*
 * Builds the loading scene in two steps: first the global managers and the canvas with its
 * progress bar, then the audio sources. The steps share a BuiltManagers, filled by the first,
 * because the managers cannot be looked up while their scene loads. The second step uses the audio
 * manager found by the first, so their order must stay.
 */
#include <memory>
#include <vector>

#include "art/sound/SoundSet.h"
#include "boot/LoadingManager.h"
#include "boot/ManagerRoster.h"
#include "config/GameConfig.h"
#include "platform/Scene.h"
#include "scenes/Palette.h"
#include "scenes/Scenes.h"
#include "services/AudioManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {

// The managers later build steps need: Instance() cannot find them yet, as
// their scene is still loading.
struct BuiltManagers {
  LoadingManager* loading = nullptr;
  AudioManager* audio = nullptr;
};

void BuildGlobalManagers(BuiltManagers& built) {
  const std::vector<Component*> created = CreateGlobalManagers();
  // Picked out of the new components by type. Later code uses both pointers unchecked, so the
  // roster has to include both managers.
  built.loading = FindCreated<LoadingManager>(created);
  built.audio = FindCreated<AudioManager>(created);
}

void BuildLoadingCanvas(LoadingManager& loading) {
  using namespace ui_build;
  SceneObject& canvas = MakeCanvas("LoadingCanvas", 10, {1080, 1920}, 0.0f);
  AddCanvasConfig(canvas);
  loading.canvasEventSystem = &canvas.AddComponent<UIEventSystem>();

  AddImage(MakeFullRect("Background", canvas), palette::LOADING_BACKGROUND);
  AddText(MakeRect("Title", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 260}, {900, 160}),
          "VELLORIN", 130, palette::WHITE)
      .bold = true;
  AddText(MakeRect("Tagline", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {900, 70}),
          "Street courier", 52, palette::LOADING_TAGLINE);

  constexpr float barHeight = 34;
  // 16 units larger than the bar both ways; with the bar set 8 from the left and centred in
  // height, a rim of 8 shows all round.
  auto& track = MakeRect("ProgressTrack", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40},
                         {LoadingManager::progressBarMax + 16, barHeight + 16});
  AddImage(track, palette::LOADING_TRACK).cornerRadius = (barHeight + 16) / 2;
  auto& bar = MakeRect("ProgressBar", track.Object(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0},
                       {LoadingManager::progressBarMax, barHeight});
  AddImage(bar, palette::LOADING_BAR).cornerRadius = barHeight / 2;
  loading.progressBar = &bar;
  auto& label =
      MakeRect("ProgressLabel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {400, 70});
  loading.progressLabel = &AddText(label, "0%", 56, palette::WHITE);

  // Made last, so that it covers the rest of the canvas; it starts transparent.
  auto& overlay = MakeFullRect("Overlay", canvas);
  loading.overlayRect = &AddImage(overlay, Color::From(GameConfig::COLOR_TRANSITION_TRANSPARENT));
}

}  // namespace

void BuildLoadingScene(SceneBuild& build) {
  // Each step holds its own share, so the pointers outlive this function's return.
  auto built = std::make_shared<BuiltManagers>();
  build.AddStep([built] {
    BuildGlobalManagers(*built);
    BuildLoadingCanvas(*built->loading);
  });
  build.AddStep([built] { built->audio->PrepareSources(SoundSet::SharedWhenMade()); });
}

}  // namespace vel
