#pragma once
#include "core/GenericSingleton.h"

namespace vel {

// The game session: runs, score, levels and hits.
class GameManager : public GenericSingleton<GameManager> {
 protected:
  void Init() override { initialized = true; }
};

}  // namespace vel
