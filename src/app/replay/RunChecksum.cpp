/*
 * Folds the run's state into one 64-bit value, which ReplayPlayback compares with the recorded one
 * at the end of a frame. Fnv takes in words one after another, so the order, number and width of
 * the Add calls are part of the result: changing them makes earlier recordings fail their checks.
 */
#include "app/replay/RunChecksum.h"

#include <bit>

#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace vel {

namespace {

// FNV-1a over 64-bit words.
class Fnv {
 public:
  void Add(std::uint64_t word) {
    // Low byte first by shifting, so the machine's byte order has no say.
    for (int i = 0; i < 8; ++i) {
      hash ^= (word >> (8 * i)) & 0xFF;
      hash *= 0x100000001B3ull;
    }
  }
  // The exact bits count, so positions differing in the last place, or 0.0 and -0.0, give
  // different words.
  void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  std::uint64_t hash = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t RunChecksum() {
  Fnv f;
  f.Add(static_cast<std::uint64_t>(GameState::Current()));
  f.Add(Random::State().draws);
  if (DataManager::Exists())
    f.Add(static_cast<std::uint64_t>(DataManager::Instance().GetCurrencyAmount(Currency::TYPE::COINS)));
  if (!GameManager::Exists()) return f.hash;
  const GameManager& game = GameManager::Instance();
  f.Add(static_cast<std::uint64_t>(game.score));
  f.Add(static_cast<std::uint64_t>(game.level));
  f.Add(static_cast<std::uint64_t>(game.deliveryItemsRemaining));
  f.Add(static_cast<std::uint64_t>(game.playerHasDeliveryItem));
  f.Add(static_cast<std::uint64_t>(game.deliveryItems.size()));
  f.Add(static_cast<std::uint64_t>(game.gameContinue));
  if (const PlayerObject* player = game.playerObject) {
    f.Add(static_cast<std::uint64_t>(player->powerUp));
    f.Add(static_cast<std::uint64_t>(player->direction));
    if (const Transform* t = player->playerObjectTransform) {
      const glm::vec3 p = t->Position();
      f.Add(p.x);
      f.Add(p.y);
      f.Add(p.z);
    }
  }
  return f.hash;
}

}  // namespace vel
