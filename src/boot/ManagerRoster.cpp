/*
 * Holds the two constant tables of managers from which start-up both creates them and checks
 * whether they are ready. Table order is the order of polling and also of creation, except that
 * entries marked createdFirst go ahead of GlobalManager. GlobalManager and Manager call
 * FirstUninitialized once a frame until it returns an empty name, so a new entry makes start-up
 * wait for it unless it is wrapped in NotAwaited.
 */
#include "boot/ManagerRoster.h"

#include <array>

#include "boot/DebugManager.h"
#include "boot/GlobalManager.h"
#include "boot/LoadingManager.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "gameplay/GameManager.h"
#include "marketing/AdManager.h"
#include "marketing/AnalyticsManager.h"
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
#include "ui/UIManager.h"

namespace vel {

namespace {

template <class T>
Component& Create(const char* name) {
  return SceneObject::Create(name).AddComponent<T>();
}

// Reduces a manager type to two plain function pointers, since a lambda without captures converts
// to one. That lets managers of unrelated types share one constexpr table.
template <class T>
constexpr ManagerEntry Entry(const char* name) {
  return {name, &Create<T>, [] { return T::Instance().initialized; }};
}

// Works on its own copy of the entry and returns it, so it can wrap Entry right inside a constant
// table.
constexpr ManagerEntry CreatedFirst(ManagerEntry entry) {
  entry.createdFirst = true;
  return entry;
}

constexpr ManagerEntry NotAwaited(ManagerEntry entry) {
  entry.awaited = false;
  return entry;
}

constexpr std::array GLOBAL_MANAGERS{
    Entry<LoadingManager>("LoadingManager"),
    Entry<StorageManager>("StorageManager"),
    Entry<LocalizationManager>("LocalizationManager"),
    Entry<AnalyticsManager>("AnalyticsManager"),
    Entry<AdManager>("AdManager"),
    Entry<AudioManager>("AudioManager"),
    Entry<LeaderboardsManager>("LeaderboardsManager"),
    Entry<AchievementsManager>("AchievementsManager"),
    // First: the others read the screen metrics in their Init.
    CreatedFirst(Entry<HardwareManager>("HardwareManager")),
    Entry<DataManager>("DataManager"),
    Entry<QualityManager>("QualityManager"),
    Entry<NotificationManager>("NotificationManager"),
    Entry<SocialManager>("SocialManager"),
    Entry<AdConsentManager>("AdConsentManager"),
};

// DebugManager has no duties and nothing waits for it.
constexpr std::array LOCAL_MANAGERS{
    Entry<GameManager>("GameManager"),
    Entry<UIManager>("UIManager"),
    Entry<PoolManager>("PoolManager"),
    NotAwaited(Entry<DebugManager>("DebugManager")),
    Entry<ScreenshotManager>("ScreenshotManager"),
    Entry<ScreenRecordingManager>("ScreenRecordingManager"),
};

std::vector<Component*> Create(std::span<const ManagerEntry> roster) {
  std::vector<Component*> created;
  for (const ManagerEntry& entry : roster) created.push_back(&entry.create(entry.name));
  return created;
}

}  // namespace

std::span<const ManagerEntry> GlobalManagers() { return GLOBAL_MANAGERS; }
std::span<const ManagerEntry> LocalManagers() { return LOCAL_MANAGERS; }

// Stops at the first unready entry, so later ones are not asked. The awaited test comes first,
// which means Instance is not called here for an entry nobody waits for.
const char* FirstUninitialized(std::span<const ManagerEntry> roster) {
  for (const ManagerEntry& entry : roster) {
    if (entry.awaited && !entry.initialized()) return entry.name;
  }
  return "";
}

std::vector<Component*> CreateGlobalManagers() {
  std::vector<Component*> created;
  for (const ManagerEntry& entry : GLOBAL_MANAGERS) {
    if (entry.createdFirst) created.push_back(&entry.create(entry.name));
  }
  // GlobalManager has no entry in the roster because it is the one that polls it.
  created.push_back(&Create<GlobalManager>("GlobalManager"));
  // The second pass skips what the first created: HardwareManager, ninth in the table, comes out
  // first, then GlobalManager, LoadingManager, StorageManager and so on.
  for (const ManagerEntry& entry : GLOBAL_MANAGERS) {
    if (!entry.createdFirst) created.push_back(&entry.create(entry.name));
  }
  return created;
}

std::vector<Component*> CreateLocalManagers() { return Create(LOCAL_MANAGERS); }

}  // namespace vel
