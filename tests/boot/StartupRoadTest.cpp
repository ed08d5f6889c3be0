/*
 * Boots the whole game on a headless device and checks the order of its start-up. The fixture
 * attaches a listener to each start event before it builds the game, and each listener writes the
 * event's name into one shared list and then calls an optional hook. Tests set that hook to look
 * at the game at the moment of an event, run frames until the main menu is up, and compare what
 * they saw. A second group builds no game: it walks the two wait sequences in an empty world,
 * marking managers ready by hand, to prove the order in which they are asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../platform/DataFolderFixture.h"
#include "../platform/FrameFixture.h"
#include "../platform/TemporaryFolder.h"
#include "app/Game.h"
#include "boot/GlobalManager.h"
#include "boot/LoadingManager.h"
#include "boot/Manager.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "framework/GameState.h"
#include "framework/StartupEvents.h"
#include "gameplay/GameManager.h"
#include "marketing/AdManager.h"
#include "marketing/AnalyticsManager.h"
#include "platform/Scene.h"
#include "platform/Share.h"
#include "pools/PoolManager.h"
#include "services/AchievementsManager.h"
#include "services/AdConsentManager.h"
#include "services/AudioManager.h"
#include "services/HardwareManager.h"
#include "services/LeaderboardsManager.h"
#include "services/NotificationManager.h"
#include "services/QualityManager.h"
#include "services/ScreenRecordingManager.h"
#include "services/ScreenshotManager.h"
#include "services/SocialManager.h"
#include "text/LocalizationManager.h"
#include "ui/CanvasConfig.h"
#include "ui/UIManager.h"

namespace vel {
namespace {

using ::testing::ElementsAre;

// The whole game booted on the headless device, with every start-up event written down.
class StartupRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetEngineState();
    // The listeners go on before the game is constructed, so events raised during construction are
    // written down too. The engine reset comes first so that nothing from an earlier test is
    // heard.
    Listen(StartupEvents::OnGlobalManagersInitStarted, "GlobalManagersInitStarted");
    Listen(CanvasConfig::OnCanvasConfigUpdated, "CanvasConfigUpdated");
    Listen(StorageManager::OnStorageManagerInitialized, "StorageManagerInitialized");
    Listen(DataManager::OnDataManagerInitialized, "DataManagerInitialized");
    Listen(AdConsentManager::OnAdConsentInitialized, "AdConsentInitialized");
    Listen(StartupEvents::OnGlobalManagersInitialized, "GlobalManagersInitialized");
    Listen(StartupEvents::OnLoadingSceneCompleted, "LoadingSceneCompleted");
    Listen(PoolManager::OnObjectPoolsInitialized, "PoolsInitialized");
    Listen(StartupEvents::OnLocalManagersInitialized, "LocalManagersInitialized");
    settings.dataDir = folder.path;
    game = std::make_unique<Game>(settings, device);
  }

  void TearDown() override {
    game.reset();
    // The events outlive the fixture and their handlers capture this, so each must be removed
    // before the fixture goes.
    for (Event<>* event : events) event->Remove(this);
    test::ResetEngineState();
  }

  void Listen(Event<>& event, const std::string& name) {
    events.push_back(&event);
    event.Add(this, [this, name] {
      // The name is written down before the hook runs, so a hook that asks Heard about its own
      // event gets true.
      heard.push_back(name);
      if (onHeard) onHeard(name);
    });
  }

  // Frames until the main menu is up and both its start events have come, and a few more.
  void RunToMainMenu() {
    // The frame limit turns a start-up that hangs into a failed test instead of an endless loop.
    for (int i = 0; i < 600 && !Heard("LocalManagersInitialized"); ++i) game->Frame();
    ASSERT_TRUE(Heard("LocalManagersInitialized")) << "start-up did not finish in 600 frames";
    // The pools and the local managers may report in either order, so the loop can end before the
    // last events have come. These further frames let the rest arrive, and would also expose an
    // event that fires twice.
    for (int i = 0; i < 120; ++i) game->Frame();
  }

  bool Heard(const std::string& name) const { return std::count(heard.begin(), heard.end(), name) > 0; }
  // For an event that was never heard this gives the size of the list, which places it after every
  // event that was.
  std::ptrdiff_t First(const std::string& name) const {
    return std::find(heard.begin(), heard.end(), name) - heard.begin();
  }

  test::TemporaryFolder folder;
  GameSettings settings;
  HeadlessDevice device;
  std::unique_ptr<Game> game;
  std::vector<Event<>*> events;
  std::vector<std::string> heard;
  std::function<void(const std::string&)> onHeard;
};

TEST_F(StartupRoadTest, EachStartEventFiresOnceInItsOrder) {
  RunToMainMenu();
  // The canvas, player data and consent events are left out of this count and are checked for
  // their order alone.
  for (const char* once :
       {"GlobalManagersInitStarted", "StorageManagerInitialized", "GlobalManagersInitialized",
        "LoadingSceneCompleted", "PoolsInitialized", "LocalManagersInitialized"}) {
    EXPECT_EQ(1, std::count(heard.begin(), heard.end(), once)) << once;
  }
  // Two roads meet at the global managers' event: the loading canvas, and the
  // save store letting the player data and then the consent report. The main
  // scene follows, then the pools and the local managers in either order.
  const std::vector<std::vector<std::string>> roads = {
      {"GlobalManagersInitStarted", "CanvasConfigUpdated", "GlobalManagersInitialized"},
      {"StorageManagerInitialized", "DataManagerInitialized", "AdConsentInitialized",
       "GlobalManagersInitialized"},
      {"GlobalManagersInitialized", "LoadingSceneCompleted", "PoolsInitialized"},
      {"LoadingSceneCompleted", "LocalManagersInitialized"},
  };
  // Comparing neighbours is enough to order a whole road. A missing event cannot slip through:
  // inside a road it sorts behind its successor and fails there, and the last name of each road is
  // among those counted above.
  for (const auto& road : roads) {
    for (std::size_t i = 1; i < road.size(); ++i) {
      EXPECT_LT(First(road[i - 1]), First(road[i])) << road[i - 1] << " before " << road[i];
    }
  }
}

TEST_F(StartupRoadTest, GlobalManagersAreAllReadyWhenTheirEventComes) {
  // Starts as a text the check cannot accept, because an empty name means that no manager is
  // blocking. If the event never came, the test would fail instead of passing on an untouched
  // value.
  std::string blocking = "not heard";
  GAMESTATE state = GAMESTATE::NONE;
  bool canvasReported = false;
  onHeard = [&](const std::string& name) {
    if (name == "CanvasConfigUpdated") canvasReported = true;
    if (name != "GlobalManagersInitialized") return;
    // This must be asked inside the hook. By the time RunToMainMenu returns, more frames have run
    // and a manager that was late for the event could have caught up.
    blocking = GlobalManager::FirstUninitializedGlobalManager();
    state = GameState::Current();
    EXPECT_TRUE(canvasReported) << "the loading manager waits for its canvas";
    EXPECT_TRUE(LoadingManager::Instance().initialized);
  };
  RunToMainMenu();
  EXPECT_EQ("", blocking);
  EXPECT_EQ(GAMESTATE::INITIALIZING, state);
}

TEST_F(StartupRoadTest, LoadingSceneCompletesOnceMainIsActive) {
  std::string activeScene;
  std::string label;
  float barWidth = 0;
  // Label and bar belong to the loading scene, which is gone when RunToMainMenu returns, so their
  // values are copied out while the event is being raised.
  onHeard = [&](const std::string& name) {
    if (name != "LoadingSceneCompleted") return;
    Scene* active = SceneManager::GetActiveScene();
    activeScene = active ? active->Name() : "";
    LoadingManager& loading = LoadingManager::Instance();
    ASSERT_NE(nullptr, loading.progressLabel);
    label = loading.progressLabel->text;
    barWidth = loading.progressBar->sizeDelta.x;
  };
  RunToMainMenu();
  EXPECT_EQ("Main", activeScene);
  EXPECT_EQ("100%", label);
  // This is the bar's width when full, reached along with the 100% label.
  EXPECT_FLOAT_EQ(385.0f, barWidth);
}

TEST_F(StartupRoadTest, ProgressLabelStopsAtNinetyUntilTheMainSceneHasLoaded) {
  std::vector<std::string> labels;
  std::vector<bool> mainLoaded;
  // Ends when the loading scene is unloaded or after 600 frames. If the scene was not there to
  // begin with, the list stays empty and the size check below fails.
  for (int i = 0; i < 600 && SceneManager::GetSceneByName("Loading"); ++i) {
    game->Frame();
    // The label belongs to the loading scene; read it only while that scene is there.
    if (!SceneManager::GetSceneByName("Loading")) break;
    const std::string& text = LoadingManager::Instance().progressLabel->text;
    if (labels.empty() || labels.back() != text) {
      labels.push_back(text);
      Scene* main = SceneManager::GetSceneByName("Main");
      // Gets one entry for each entry in labels, so its last element tells whether the main scene
      // was loaded when the last label appeared.
      mainLoaded.push_back(main && main->IsLoaded());
    }
  }
  ASSERT_FALSE(SceneManager::GetSceneByName("Loading")) << "the loading scene was never unloaded";
  // Asks for at least one value between 0% and 100%, so that the checks on the steps between have
  // something to test.
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ("0%", labels.front());
  EXPECT_EQ("100%", labels.back());
  EXPECT_TRUE(mainLoaded.back()) << "100% only once the main scene is in";
  int previous = -1;
  // Leaves out the last label, which is 100% and may pass the limit of 90. Writing i + 1 keeps the
  // comparison right for an empty list, where size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
    SCOPED_TRACE(labels[i]);
    ASSERT_EQ('%', labels[i].back());
    // stoi stops at the first character that is not a digit, so "45%" gives 45.
    const int percent = std::stoi(labels[i]);
    EXPECT_LE(percent, 90);
    EXPECT_GE(percent, previous) << "progress never goes back";
    previous = percent;
  }
}

TEST_F(StartupRoadTest, RoadEndsOnTheMainMenuWithTheLoadingSceneGone) {
  RunToMainMenu();
  ASSERT_NE(nullptr, SceneManager::GetActiveScene());
  EXPECT_EQ("Main", SceneManager::GetActiveScene()->Name());
  EXPECT_EQ(nullptr, SceneManager::GetSceneByName("Loading"));
  EXPECT_EQ(GAMESTATE::MAIN_MENU, GameState::Current());
  EXPECT_TRUE(GlobalManager::Instance().AllGlobalManagersInitialized());
  EXPECT_TRUE(Manager::Instance().AllLocalManagersInitialized());
  EXPECT_EQ("", std::string(Manager::FirstUninitializedLocalManager()));
  // The global managers came from the loading scene and outlived it.
  EXPECT_EQ(SceneManager::PersistentScene(), GlobalManager::Instance().Object().GetScene());
  EXPECT_EQ(SceneManager::PersistentScene(), HardwareManager::Instance().Object().GetScene());
  EXPECT_FALSE(LoadingManager::Instance().Object().IsDestroyed());
  EXPECT_TRUE(Screen::neverSleep);
  ASSERT_NE(nullptr, Manager::Instance().nativeShare);
  EXPECT_EQ(StorageManager::Instance().GetSaveFolder() + "vellorin.png",
            Manager::Instance().nativeShare->storagePath);
}

TEST_F(StartupRoadTest, MainSceneReadySavesThePlayerDataAndStartsTheTraffic) {
  RecordingAudioBackend& recorder = *device.Audio();
  // At this event nothing may have been saved or played yet. The checks after the run then show
  // that both follow from it.
  onHeard = [&](const std::string& name) {
    if (name != "LocalManagersInitialized") return;
    EXPECT_FALSE(StorageManager::Instance().Has("settingsSoundEnabled"))
        << "saved before the scene was ready";
    EXPECT_TRUE(recorder.Plays("soundfxTraffic").empty());
  };
  RunToMainMenu();
  // A first start keeps its switches even if the program is killed before it ever leaves.
  StorageManager& store = StorageManager::Instance();
  // These three switches default to on. A later start reads an absent switch as off, so they have
  // to be in the file after the first start or they would turn themselves off.
  for (const char* key : {"settingsMusicEnabled", "settingsSoundEnabled", "settingsVibrationEnabled"}) {
    EXPECT_TRUE(store.Has(key)) << key;
    EXPECT_TRUE(store.LoadBool(key)) << key;
  }
  EXPECT_TRUE(store.Has("wallet_2"));
  // Exactly one play is expected: none would mean a silent street, two would mean the sound was
  // started twice.
  ASSERT_EQ(1u, recorder.Plays("soundfxTraffic").size());
  const auto sounding = recorder.Sounding();
  EXPECT_NE(sounding.end(), std::find(sounding.begin(), sounding.end(), "soundfxTraffic"));
}

TEST_F(StartupRoadTest, EveryManagerTheScenesBuildIsTheOneThatStays) {
  // Asking for a manager while its scene is still being built finds nothing
  // and creates a second one; the scene's own then throws itself away.
  std::vector<std::string> destroyed;
  // The game made in SetUp is destroyed before the handler is added, so the objects it takes down
  // are not mistaken for managers that threw themselves away.
  game.reset();
  World::OnObjectDestroyed.Add(this, [&](SceneObject& object) { destroyed.push_back(object.name); });
  game = std::make_unique<Game>(settings, device);
  RunToMainMenu();
  // The handler writes into a local vector, so it must be gone before this test returns. TearDown
  // destroys the game later, and its objects with it.
  World::OnObjectDestroyed.Remove(this);
  for (const std::string& name : destroyed) EXPECT_EQ(std::string::npos, name.find("Manager")) << name;
  const auto audio = World::FindObjectsOfType<AudioManager>();
  ASSERT_EQ(1u, audio.size());
  EXPECT_NE(nullptr, audio[0]->soundfxTraffic) << "its sources were prepared";
}

// One entry per manager of a wait sequence, in the order the sequence tests them.
struct Waited {
  const char* name;
  // Asks whether the manager is there without making one. The check on later managers depends on
  // that, since Instance() may create what it is asked for.
  std::function<bool()> exists;
  std::function<void()> markReady;
};

template <class T>
Waited Entry(const char* name) {
  // Setting the flag by hand stands in for the manager's own start, so the order is tested without
  // running any of the services.
  return {name, [] { return T::Exists(); }, [] { T::Instance().initialized = true; }};
}

// Walks a wait sequence in an empty world, making each manager it stops at
// ready by hand, and checks it stops at each in turn and creates none ahead.
void WalkSequence(const std::vector<Waited>& order, const std::function<const char*()>& firstWaiting) {
  std::size_t reached = 0;
  // A manager that stayed unready would be named again and again, and the guard ends the walk in
  // that case. Both sequences are far shorter than 100.
  for (int guard = 0; guard < 100; ++guard) {
    const std::string name = firstWaiting();
    if (name.empty()) break;
    auto at = std::find_if(order.begin(), order.end(), [&](const Waited& w) { return name == w.name; });
    ASSERT_NE(order.end(), at) << name;
    const auto index = static_cast<std::size_t>(at - order.begin());
    // An index below the one reached means the sequence went back to a manager already marked
    // ready.
    EXPECT_GE(index, reached) << name << " was tested out of turn";
    reached = index;
    // A manager is created when the sequence first asks for it, so one that exists too early was
    // asked for before its turn.
    for (std::size_t later = index + 1; later < order.size(); ++later) {
      EXPECT_FALSE(order[later].exists()) << order[later].name << " was made before " << name << " was ready";
    }
    at->markReady();
  }
  // Catches a manager that is listed here but skipped by the sequence, which the loop alone would
  // not notice.
  for (const Waited& w : order) EXPECT_TRUE(w.exists()) << w.name << " was never asked for";
  EXPECT_EQ("", std::string(firstWaiting()));
}

// Builds no game, so the managers found in the world are those the sequence itself has asked for.
class WaitSequenceTest : public test::DataFolderFixture {};

TEST_F(WaitSequenceTest, GlobalManagersAreTestedInTheirFixedOrder) {
  WalkSequence(
      {Entry<LoadingManager>("LoadingManager"), Entry<StorageManager>("StorageManager"),
       Entry<LocalizationManager>("LocalizationManager"), Entry<AnalyticsManager>("AnalyticsManager"),
       Entry<AdManager>("AdManager"), Entry<AudioManager>("AudioManager"),
       Entry<LeaderboardsManager>("LeaderboardsManager"), Entry<AchievementsManager>("AchievementsManager"),
       Entry<HardwareManager>("HardwareManager"), Entry<DataManager>("DataManager"),
       Entry<QualityManager>("QualityManager"), Entry<NotificationManager>("NotificationManager"),
       Entry<SocialManager>("SocialManager"), Entry<AdConsentManager>("AdConsentManager")},
      GlobalManager::FirstUninitializedGlobalManager);
}

TEST_F(WaitSequenceTest, LocalManagersAreTestedInTheirFixedOrder) {
  WalkSequence({Entry<GameManager>("GameManager"), Entry<UIManager>("UIManager"),
                Entry<PoolManager>("PoolManager"), Entry<ScreenshotManager>("ScreenshotManager"),
                Entry<ScreenRecordingManager>("ScreenRecordingManager")},
               Manager::FirstUninitializedLocalManager);
}

}  // namespace
}  // namespace vel
