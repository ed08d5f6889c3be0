#pragma once
#include "core/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// Registry of the object pools; builds them when the main scene is in place.
class PoolManager : public GenericSingleton<PoolManager> {
 public:
  static inline Event<> OnPoolsInitialized;
  bool PoolsBuilt() const { return poolsBuilt; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { initialized = true; }

 private:
  void BuildPools();
  bool poolsBuilt = false;
};

}  // namespace vel
