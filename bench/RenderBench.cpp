// Cost of the renderer's CPU side: building the UI batch for a busy canvas
// each frame, and baking glyphs the first time they are used.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/sdl/gl/FontAtlas.h"
#include "platform/sdl/gl/UiBatch.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace vel;

// A full-screen canvas of rounded tiles, each with a label, some with colour
// markup and an icon glyph, like a busy menu or inventory page.
void BuildBusyCanvas(int tiles) {
  SceneObject& root = SceneObject::Create("Canvas");
  root.AddComponent<Canvas>().scaleFactor = 0.5f;
  auto& rootRect = root.AddComponent<RectTransform>();
  rootRect.SetAnchors({0, 0}, {1, 1});
  rootRect.sizeDelta = {0, 0};
  for (int i = 0; i < tiles; ++i) {
    SceneObject& tile = SceneObject::Create("Tile", &root.transform);
    auto& rect = tile.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.pivot = {0, 0};
    rect.anchoredPosition = {static_cast<float>(i % 8) * 130.0f + 20, static_cast<float>(i / 8) * 90.0f + 20};
    rect.sizeDelta = {120, 80};
    auto& image = tile.AddComponent<Image>();
    image.color = {0.2f, 0.5f, 0.9f, 1};
    image.cornerRadius = 16;
    if (i % 5 == 0) {
      image.fill = Image::Fill::RADIAL;
      image.fillAmount = 0.7f;
    }
    SceneObject& labelObject = SceneObject::Create("Label", &tile.transform);
    auto& labelRect = labelObject.AddComponent<RectTransform>();
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.sizeDelta = {0, 0};
    auto& label = labelObject.AddComponent<Text>();
    label.fontSize = 28;
    label.text = i % 3 == 0 ? "Crash bonus <color=#ffff00>+" + std::to_string(i * 10) + "</color>"
                            : "\xEF\x81\xAB Gift " + std::to_string(i);
  }
}

void BM_UiBatchBusyCanvas(benchmark::State& state) {
  World::Reset();
  Screen::width = 1080;
  Screen::height = 1920;
  BuildBusyCanvas(static_cast<int>(state.range(0)));
  std::ostringstream log;
  FontAtlas atlas(FontFiles::System(), log);
  UiBatch batch;
  batch.Build(Canvas::Live(), &atlas);  // bakes the glyphs once
  for (auto _ : state) {
    batch.Build(Canvas::Live(), &atlas);
    benchmark::DoNotOptimize(batch.Vertices().data());
  }
  state.counters["quads"] = static_cast<double>(batch.QuadCount());
  World::Reset();
}
BENCHMARK(BM_UiBatchBusyCanvas)->Arg(16)->Arg(160)->Unit(benchmark::kMicrosecond);

// First use of the printable ASCII characters in one weight.
void BM_BakeAsciiGlyphs(benchmark::State& state) {
  std::ostringstream log;
  for (auto _ : state) {
    FontAtlas atlas(FontFiles::System(), log);
    for (char32_t c = 0x20; c < 0x7F; ++c) benchmark::DoNotOptimize(atlas.Find(c, false));
  }
}
BENCHMARK(BM_BakeAsciiGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
