#pragma once
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "config/CurrencyType.h"
#include "config/Enums.h"
#include "framework/GenericSingleton.h"
#include "platform/Event.h"
#include "pools/PoolObject.h"

namespace vel {

// Registry of the object pools. Builds every pool once, when the main scene
// is in place, and hands objects out by kind. Objects handed out are active
// and parentless, or under the parent asked for; they are lent, never
// destroyed, and give themselves back.
class PoolManager : public GenericSingleton<PoolManager> {
 public:
  static constexpr int INGAME_OBJECT_COUNT = 22;
  static constexpr int UI_OBJECT_COUNT = 4;
  static constexpr int CURRENCY_SLOT_COUNT = 4;

  // Scene settings.
  std::vector<IngameObject> ingameObjects;
  std::vector<UIObject> uiObjects;
  std::vector<InventoryCategory> inventoryCategories;

  // Built from the settings; -1 marks a kind without an entry.
  std::vector<int> ingameObjectIndex;
  std::vector<int> uiObjectIndex;
  std::vector<std::vector<std::pair<int, int>>> inventoryObjectIndex;
  std::vector<std::shared_ptr<IPool<SceneObject*>>> currencyObjects;

  static inline Event<> OnObjectPoolsInitialized;

  bool PoolsBuilt() const { return poolsBuilt; }

  SceneObject* GetInGameObject(INGAME_OBJECT type);
  void ReturnInGameObject(INGAME_OBJECT type, SceneObject& object);
  // The kind's next object by its T, or null; an object without a T goes back at once.
  template <class T>
  T* GetInGameComponent(INGAME_OBJECT type) {
    SceneObject* object = GetInGameObject(type);
    if (!object) return nullptr;
    if (T* component = object->GetComponent<T>()) return component;
    ReturnInGameObject(type, *object);
    return nullptr;
  }
  // The same, put under parent (its local values kept) before it wakes: its
  // triggers and meshes join the parent's region directly, as they would by
  // the move. Everything else happens as with GetInGameComponent.
  template <class T>
  T* GetInGameComponentUnder(INGAME_OBJECT type, Transform& parent) {
    SceneObject* object = GetRestingInGameObject(type);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (component) object->SetParent(&parent.Object(), false);
    object->SetActive(true);
    if (component) return component;
    ReturnInGameObject(type, *object);
    return nullptr;
  }
  // Tops the kind's pool up to room for the drift of what it has out: play
  // hands out a random mix of kinds, and a pool that runs dry mid-run makes
  // objects in the middle of a frame.
  void KeepSpareInGame(INGAME_OBJECT type);
  SceneObject* GetUIObject(UI_OBJECT type);
  void ReturnUIObject(UI_OBJECT type, SceneObject& object);
  SceneObject* GetCurrencyObject(CURRENCY_TYPE currency);
  void ReturnCurrencyObject(CURRENCY_TYPE currency, SceneObject& object);

  InventoryObject* GetInventoryObjectById(int categoryId, int itemId);
  SceneObject* GetInventoryObjectGameObjectById(int categoryId, int itemId);
  void ReturnInventoryObjectGameObjectById(int categoryId, int itemId, SceneObject& object);
  InventoryCategory* GetInventoryCategoryById(int id);
  InventoryCategory* GetInventoryCategoryByIndex(int index);
  InventoryObject* GetInventoryObjectByIndex(int categoryIndex, int itemIndex);
  SceneObject* GetInventoryObjectGameObjectByIndex(int categoryIndex, int itemIndex);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { initialized = true; }

 private:
  void BuildPools();
  void BuildInventory();
  void BuildCurrencySymbols();
  IPool<SceneObject*>* IngamePool(INGAME_OBJECT type) const;
  SceneObject* GetRestingInGameObject(INGAME_OBJECT type);
  IPool<SceneObject*>* UIPool(UI_OBJECT type) const;
  IPool<SceneObject*>* CurrencyPool(CURRENCY_TYPE currency) const;
  bool poolsBuilt = false;
};

}  // namespace vel
