/*
 * Turns the scene's lists of pooled objects into pools once, when the startup event for the
 * loading scene is raised, and then lends and takes back objects by kind, currency or inventory
 * id. A kind is translated through an index vector into a position in its settings list, where the
 * entry holds its pool; inventory ids go through a two-dimensional table in the same way. Until
 * the build the tables are empty, so such lookups give null, which the get calls pass on to their
 * callers. The tables store positions, so the settings lists must keep their order and length
 * afterwards.
 */
#include "pools/PoolManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/GameConfig.h"
#include "data/BallCollection.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "framework/StartupEvents.h"
#include "pools/GameObjectPool.h"

namespace vel {

namespace {

// A quarter more than are out and a few besides, or six times the square
// root of how many are out where that is more: how many of a kind are out
// wanders like a sum of random draws, by about that square root, and over
// hours of play by up to five times as much.
constexpr std::size_t SPARE_SHARE = 4;
constexpr double SPARE_DEVIATIONS = 6.0;
constexpr std::size_t SPARE_MINIMUM = 16;

// Gives every entry a pool of its own and returns a vector that maps kind to entry position, with
// -1 for kinds that have no entry.
template <class Entries>
std::vector<int> BuildKindIndex(Entries& entries, int kindCount) {
  std::vector<int> index(static_cast<std::size_t>(kindCount), -1);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto& entry = entries[i];
    entry.pool = std::make_shared<GameObjectPool>(entry.prefab, entry.poolSize);
    const int kind = static_cast<int>(entry.type);
    // An entry whose type is out of range still gets its pool but cannot be found by kind. If two
    // entries share a type, the later one takes the slot.
    if (kind >= 0 && kind < kindCount) index[static_cast<std::size_t>(kind)] = static_cast<int>(i);
  }
  return index;
}

template <class Entries>
IPool<SceneObject*>* PoolAt(const Entries& entries, const std::vector<int>& index, int kind) {
  // The size check also covers the time before the build, when the index is empty and every kind
  // falls outside it.
  if (kind < 0 || kind >= static_cast<int>(index.size())) return nullptr;
  const int at = index[static_cast<std::size_t>(kind)];
  return at < 0 ? nullptr : entries[static_cast<std::size_t>(at)].pool.get();
}

SceneObject* Take(IPool<SceneObject*>* pool) { return pool ? pool->Get() : nullptr; }

// Without a pool to take it, the object is at least put to rest.
void Give(IPool<SceneObject*>* pool, SceneObject& object) {
  if (pool) {
    pool->Return(&object);
  } else {
    object.SetActive(false);
  }
}

}  // namespace

void PoolManager::OnEnable() {
  // Registered under this, which is the key OnDisable uses to remove it again.
  StartupEvents::OnLoadingSceneCompleted.Add(this, [this] { BuildPools(); });
}

void PoolManager::OnDisable() { StartupEvents::OnLoadingSceneCompleted.Remove(this); }

void PoolManager::BuildPools() {
  // A second run would replace pools that still have objects out on loan, so a repeated event is
  // ignored.
  if (poolsBuilt) return;
  poolsBuilt = true;
  if (!ingameObjects.empty()) ingameObjectIndex = BuildKindIndex(ingameObjects, INGAME_OBJECT_COUNT);
  if (!inventoryCategories.empty()) BuildInventory();
  if (!uiObjects.empty()) uiObjectIndex = BuildKindIndex(uiObjects, UI_OBJECT_COUNT);
  BuildCurrencySymbols();
  // Raised last, so a listener can already take objects of any sort and sees PoolsBuilt as true.
  OnObjectPoolsInitialized.Raise();
}

void PoolManager::BuildInventory() {
  const std::size_t n = inventoryCategories.size();
  std::size_t m = 0;
  for (const auto& category : inventoryCategories) m = std::max(m, category.objects.size());
  // One row and one column more than the counts, so ids may be numbered from 0 or from 1. With 3
  // categories of at most 5 objects, the table takes category ids 0 to 3 and object ids 0 to 5.
  inventoryObjectIndex.assign(n + 1, std::vector<std::pair<int, int>>(m + 1, {-1, -1}));
  StorageManager& storage = StorageManager::Instance();
  std::string key;
  for (std::size_t c = 0; c < n; ++c) {
    InventoryCategory& category = inventoryCategories[c];
    for (std::size_t o = 0; o < category.objects.size(); ++o) {
      InventoryObject& object = category.objects[o];
      object.pool = std::make_shared<GameObjectPool>(object.prefab, object.poolSize);
      // The buffer is reused for all objects and the key is appended to it, so it has to be
      // emptied first.
      key.clear();
      BallCollection::AppendUnlockedKey(key, category.id, object.id);
      // An object with no stored entry counts as locked.
      object.unlocked = storage.Has(key) && storage.LoadBool(key);
      // Ids outside the table cannot be looked up by id; positional access still works.
      if (category.id < 0 || category.id > static_cast<int>(n) || object.id < 0 ||
          object.id > static_cast<int>(m))
        continue;
      inventoryObjectIndex[static_cast<std::size_t>(category.id)][static_cast<std::size_t>(object.id)] = {
          static_cast<int>(c), static_cast<int>(o)};
    }
  }
}

void PoolManager::BuildCurrencySymbols() {
  if (!DataManager::Exists() || DataManager::Instance().currencies.empty()) return;
  // Slots that no currency claims stay null, and CurrencyPool hands that null on.
  currencyObjects.assign(CURRENCY_SLOT_COUNT, nullptr);
  for (const Currency& currency : DataManager::Instance().currencies) {
    const int slot = static_cast<int>(currency.type);
    if (slot < 0 || slot >= CURRENCY_SLOT_COUNT) continue;
    SceneTemplate prefab;
    if (currency.smallUIPrefab) {
      // The maker is captured by copy, so the pool does not depend on the currency entry staying
      // alive. The wrapper supplies the null argument because a SceneTemplate takes none.
      prefab = [make = currency.smallUIPrefab]() -> SceneObject& { return make(nullptr); };
    }
    currencyObjects[static_cast<std::size_t>(slot)] =
        std::make_shared<GameObjectPool>(prefab, GameConfig::CURRENCY_SYMBOL_POOL_SIZE);
  }
}

IPool<SceneObject*>* PoolManager::IngamePool(INGAME_OBJECT type) const {
  return PoolAt(ingameObjects, ingameObjectIndex, static_cast<int>(type));
}

IPool<SceneObject*>* PoolManager::UIPool(UI_OBJECT type) const {
  return PoolAt(uiObjects, uiObjectIndex, static_cast<int>(type));
}

IPool<SceneObject*>* PoolManager::CurrencyPool(CURRENCY_TYPE currency) const {
  const int slot = static_cast<int>(currency);
  if (slot < 0 || slot >= static_cast<int>(currencyObjects.size())) return nullptr;
  return currencyObjects[static_cast<std::size_t>(slot)].get();
}

SceneObject* PoolManager::GetInGameObject(INGAME_OBJECT type) { return Take(IngamePool(type)); }
// The object comes without being woken, so that GetInGameComponentUnder can set its parent first
// and activate it afterwards.
SceneObject* PoolManager::GetRestingInGameObject(INGAME_OBJECT type) {
  IPool<SceneObject*>* pool = IngamePool(type);
  return pool ? pool->GetResting() : nullptr;
}
void PoolManager::ReturnInGameObject(INGAME_OBJECT type, SceneObject& object) {
  Give(IngamePool(type), object);
}
// The larger of two allowances is kept idle. With 100 out, a quarter plus 16 is 41 and six times
// the root is 60, so 60 are kept; with 1600 out the figures are 416 and 240, so 416 are kept.
void PoolManager::KeepSpareInGame(INGAME_OBJECT type) {
  if (IPool<SceneObject*>* pool = IngamePool(type))
    pool->KeepIdle(std::max(
        pool->OnLoan() / SPARE_SHARE + SPARE_MINIMUM,
        static_cast<std::size_t>(SPARE_DEVIATIONS * std::sqrt(static_cast<double>(pool->OnLoan())))));
}

SceneObject* PoolManager::GetUIObject(UI_OBJECT type) { return Take(UIPool(type)); }
void PoolManager::ReturnUIObject(UI_OBJECT type, SceneObject& object) { Give(UIPool(type), object); }
SceneObject* PoolManager::GetCurrencyObject(CURRENCY_TYPE currency) { return Take(CurrencyPool(currency)); }
void PoolManager::ReturnCurrencyObject(CURRENCY_TYPE currency, SceneObject& object) {
  Give(CurrencyPool(currency), object);
}

InventoryObject* PoolManager::GetInventoryObjectById(int categoryId, int itemId) {
  if (categoryId < 0 || categoryId >= static_cast<int>(inventoryObjectIndex.size())) return nullptr;
  const auto& row = inventoryObjectIndex[static_cast<std::size_t>(categoryId)];
  if (itemId < 0 || itemId >= static_cast<int>(row.size())) return nullptr;
  const auto [c, o] = row[static_cast<std::size_t>(itemId)];
  // An unused cell holds -1 for both positions, which the lookup by index rejects with null.
  return GetInventoryObjectByIndex(c, o);
}

SceneObject* PoolManager::GetInventoryObjectGameObjectById(int categoryId, int itemId) {
  InventoryObject* object = GetInventoryObjectById(categoryId, itemId);
  return object ? Take(object->pool.get()) : nullptr;
}

void PoolManager::ReturnInventoryObjectGameObjectById(int categoryId, int itemId, SceneObject& gameObject) {
  InventoryObject* object = GetInventoryObjectById(categoryId, itemId);
  // With unknown ids there is no pool to return to, so Give only deactivates the object.
  Give(object ? object->pool.get() : nullptr, gameObject);
}

// Searches the list itself instead of the table, so it works before the build and for ids the
// table has no room for. The first category with the id is returned.
InventoryCategory* PoolManager::GetInventoryCategoryById(int id) {
  for (auto& category : inventoryCategories) {
    if (category.id == id) return &category;
  }
  return nullptr;
}

InventoryCategory* PoolManager::GetInventoryCategoryByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(inventoryCategories.size())) return nullptr;
  // Points into the vector, so it holds only as long as the list is not resized.
  return &inventoryCategories[static_cast<std::size_t>(index)];
}

InventoryObject* PoolManager::GetInventoryObjectByIndex(int categoryIndex, int itemIndex) {
  InventoryCategory* category = GetInventoryCategoryByIndex(categoryIndex);
  if (!category || itemIndex < 0 || itemIndex >= static_cast<int>(category->objects.size())) return nullptr;
  return &category->objects[static_cast<std::size_t>(itemIndex)];
}

SceneObject* PoolManager::GetInventoryObjectGameObjectByIndex(int categoryIndex, int itemIndex) {
  InventoryObject* object = GetInventoryObjectByIndex(categoryIndex, itemIndex);
  return object ? Take(object->pool.get()) : nullptr;
}

}  // namespace vel
