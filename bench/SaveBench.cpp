#include <benchmark/benchmark.h>

#include <string>

#include "data/DataManager.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "data/StorageManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

using namespace vel;

// A save folder of its own, with the managers of one start of the game.
class SaveBenchWorld {
 public:
  SaveBenchWorld() : engine(device) { Application::persistentDataPath = folder.Path(); }
  ~SaveBenchWorld() { World::Reset(); }

  DataManager& Start() {
    World::Reset();
    SceneObject::Create("StorageManager").AddComponent<StorageManager>();
    DataManager& data = SceneObject::Create("DataManager").AddComponent<DataManager>();
    engine.Frame();
    return data;
  }

  HeadlessDevice device;
  Engine engine;
  files::TemporaryFolder folder{"vellorin-bench"};
};

// Save-all of one background event, timed on the wall clock so the flushes
// to the disk count.
void BM_SaveAll(benchmark::State& state) {
  SaveBenchWorld world;
  DataManager& data = world.Start();
  data.SaveAllData();
  for (auto _ : state) data.SaveAllData();
  state.SetItemsProcessed(state.iterations() * 23);
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// The start-up load of a player who has played before: the cached read of every
// key and the two saves at its end.
void BM_StartupLoad(benchmark::State& state) {
  SaveBenchWorld world;
  world.Start().SaveAllData();
  for (auto _ : state) benchmark::DoNotOptimize(world.Start().GetBootups());
}
BENCHMARK(BM_StartupLoad)->Unit(benchmark::kMillisecond);

// The reader alone on a full save file in memory: framing, decryption, payloads.
void BM_ReadFullSaveFile(benchmark::State& state) {
  SaveBenchWorld world;
  world.Start().SaveAllData();
  const auto bytes = files::ReadWholeFile(StorageManager::SaveFile).bytes;
  for (auto _ : state) benchmark::DoNotOptimize(record_file::Read(bytes, SaveCipher()).records.size());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadFullSaveFile);

}  // namespace
