/*
 * Measures the cost of the game's models: copying one, generating primitive meshes, totalling the
 * geometry of the set and recolouring it. BuildAny turns a benchmark's integer argument into a
 * model, so one function can be run over the whole set. Built objects gather in the global World,
 * which is why the benchmarks that build models reset it before they start and again when they
 * end.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <set>
#include <vector>

#include "art/Primitives.h"
#include "art/StreetPalette.h"
#include "art/models/Models.h"
#include "platform/World.h"

namespace {

using namespace vel;

SceneObject& BuildAny(int which) {
  switch (which) {
    case 0:
      return *models::BuildLane(INGAME_OBJECT::ROAD_START).root;
    case 1:
      return *models::BuildRiver().root;
    case 2:
      return *models::BuildPark().root;
    case 3:
      return *models::BuildMiddlePavement().root;
    case 4:
      return *models::BuildEndPavement(INGAME_OBJECT::PAVEMENT_END_UP).root;
    case 5:
      return models::BuildCar(INGAME_OBJECT::CAR_TAXI);
    case 6:
      return *models::BuildPickup(INGAME_OBJECT::COLLECTIBLE_COIN).root;
    case 7:
      return *models::BuildDeliveryItem(INGAME_OBJECT::DELIVERY_ITEM_DOGS).root;
    default:
      return *models::BuildCourier().root;
  }
}

// Indexed by the same number as the cases of BuildAny, so the order must match: 5 builds the taxi
// and is labelled "car". BuildAny sends any number above 7 to the courier, but here 8 is the last
// valid index.
const char* const NAMES[] = {"lane", "river", "park", "middle_pavement", "end_pavement",
                             "car",  "coin",  "dogs", "courier"};

// What a pool pays for one more copy of a template: objects only, the meshes are shared.
void BM_CloneModel(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(NAMES[which]);
  World::Reset();
  BuildAny(which);  // the first build makes the shared meshes
  int built = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&BuildAny(which));
    // Copies pile up in the World, so after every 256 it is emptied with the clock stopped, which
    // bounds the live objects without timing their removal.
    if (++built == 256) {
      state.PauseTiming();
      World::Reset();
      built = 0;
      state.ResumeTiming();
    }
  }
  World::Reset();
}
// Both ends are included, giving nine runs, 0 to 8; a new model needs this range, NAMES and the
// loops up to 8 below extended together.
BENCHMARK(BM_CloneModel)->DenseRange(0, 8);

// Mesh generation itself, the work done once per model at loading.
void BM_AppendSphere(benchmark::State& state) {
  const int detail = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Mesh mesh;
    AppendSphere(mesh, Place({1, 2, 3}, {10, 20, 30}, {1, 2, 1}), detail, {1, 1, 1});
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
}
BENCHMARK(BM_AppendSphere)->DenseRange(0, 2);

void BM_AppendBoxes(benchmark::State& state) {
  for (auto _ : state) {
    Mesh mesh;
    for (int i = 0; i < 100; ++i) {
      AppendBox(mesh, Place({static_cast<float>(i), 0, 0}, {0, 15, 0}), {1, 1, 1}, BoxColors::All({1, 1, 1}));
    }
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
  // Matches the 100 boxes of the inner loop, so the reported rate is boxes per second.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_AppendBoxes);

// The geometry the renderer uploads for every distinct model mesh, as counters.
void BM_ModelGeometry(benchmark::State& state) {
  World::Reset();
  // Keyed by address, so a mesh shared by several objects or models counts once.
  std::set<const Mesh*> meshes;
  for (int which = 0; which <= 8; ++which) {
    std::vector<const SceneObject*> pending{&BuildAny(which)};
    while (!pending.empty()) {
      const SceneObject* object = pending.back();
      pending.pop_back();
      // An object without a renderer or mesh adds nothing, yet its children are still visited.
      if (const auto* r = object->GetComponent<MeshRenderer>(); r && r->mesh) meshes.insert(r->mesh.get());
      for (const Transform* child : object->transform.Children()) pending.push_back(&child->Object());
    }
  }
  std::size_t vertices = 0, triangles = 0;
  for (const Mesh* mesh : meshes) {
    vertices += mesh->vertices.size();
    triangles += mesh->indices.size() / 3;
  }
  // The timing means nothing here; the loop only satisfies the framework, and the counters are the
  // result.
  for (auto _ : state) benchmark::DoNotOptimize(vertices);
  state.counters["meshes"] = static_cast<double>(meshes.size());
  state.counters["vertices"] = static_cast<double>(vertices);
  state.counters["triangles"] = static_cast<double>(triangles);
  World::Reset();
}
BENCHMARK(BM_ModelGeometry)->Iterations(1);

// A palette switch in the settings: every shared mesh of a built street is made again in place.
void BM_SwitchStreetPalette(benchmark::State& state) {
  World::Reset();
  for (int which = 0; which <= 8; ++which) BuildAny(which);
  bool colourSafe = false;
  for (auto _ : state) {
    // Flipped each time, so successive passes never ask for the same palette twice.
    colourSafe = !colourSafe;
    StreetPalette::colourSafeForThisRun = colourSafe;
    StreetPalette::Follow();
  }
  // The flag is static and outlives this benchmark, so it is cleared and followed once more for
  // whatever runs next.
  StreetPalette::colourSafeForThisRun = false;
  StreetPalette::Follow();
  World::Reset();
}
BENCHMARK(BM_SwitchStreetPalette)->Unit(benchmark::kMillisecond);

}  // namespace
