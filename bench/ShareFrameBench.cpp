// Cost of a frame that also takes the share picture: the window drawn as
// always, then a second camera drawn offscreen at the game's size, with a
// canvas of its own, and read back into a picture. Measured against the same
// frame without it, in an offscreen window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "art/Primitives.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace vel;

constexpr int WIDTH = 540, HEIGHT = 960;

// A street's worth of boxes in front of the camera and a panel with a label.
void BuildScene(Camera*& offscreen) {
  SceneObject& eye = SceneObject::Create("Camera");
  Camera& main = eye.AddComponent<Camera>();
  const auto box = MakeBox({1, 1, 1}, {0.8f, 0.5f, 0.3f});
  for (int i = 0; i < 400; ++i) {
    SceneObject& object = SceneObject::Create("Box");
    object.AddComponent<MeshRenderer>(box);
    object.transform.SetPosition(
        {static_cast<float>(i % 20) - 10.0f, -3.0f, 6.0f + static_cast<float>(i / 20)});
  }
  SceneObject& share = SceneObject::Create("ShareCamera", &eye.transform);
  offscreen = &share.AddComponent<Camera>();
  offscreen->clearColor = main.clearColor;
  offscreen->rendersOffscreen = true;
  SceneObject& canvas = SceneObject::Create("Card", &share.transform);
  canvas.AddComponent<Canvas>().camera = offscreen;
  SceneObject& panel = SceneObject::Create("Panel", &canvas.transform);
  auto& rect = panel.AddComponent<RectTransform>();
  rect.sizeDelta = {400, 300};
  panel.AddComponent<Image>().cornerRadius = 40;
  panel.AddComponent<Text>().text = "1234";
}

void BM_ShareFrameOffscreenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Result<std::unique_ptr<SdlDevice>> opened =
      SdlDevice::Open({WIDTH, HEIGHT, false, "share bench", 1.0 / 60.0});
  if (!opened.Ok()) {
    state.SkipWithError(("no offscreen window: " + opened.Reason()).c_str());
    return;
  }
  std::unique_ptr<SdlDevice> window = std::move(opened).Value();
  World::Reset();
  Screen::width = WIDTH;
  Screen::height = HEIGHT;
  Camera* offscreen = nullptr;
  BuildScene(offscreen);
  const bool taking = state.range(0) != 0;
  std::size_t bytes = 0;
  if (taking)
    offscreen->OnRendered.Add(&bytes, [&bytes](const ScreenPicture& picture) { bytes = picture.rgb.size(); });
  window->Render();  // uploads the meshes and bakes the glyphs once
  for (auto _ : state) window->Render();
  state.counters["pictureBytes"] = static_cast<double>(bytes);
  offscreen->OnRendered.Remove(&bytes);
  World::Reset();
}
BENCHMARK(BM_ShareFrameOffscreenWindow)
    ->ArgName("sharePicture")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
