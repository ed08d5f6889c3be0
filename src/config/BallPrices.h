#pragma once
#include <optional>

#include "config/Enums.h"

namespace vel {

// What a ball of the inventory costs in coins, by how rare it is.
enum class BALL_RARITY : int { COMMON = 0, RARE = 1, LEGENDARY = 2 };

struct BallPrices {
  static constexpr int COMMON = 250;
  static constexpr int RARE = 750;
  static constexpr int LEGENDARY = 2000;

  static std::optional<BALL_RARITY> RarityOf(INVENTORY_OBJECT ball);
  static int PriceOf(BALL_RARITY rarity);
  // None for a ball the table does not know: it is not for sale.
  static std::optional<int> PriceOf(INVENTORY_OBJECT ball);
};

}  // namespace vel
