/*
 * Finds a ball's coin price in two steps, from the ball to its rarity in a fixed table and from
 * the rarity to its price, so balls of one rarity cost the same. BALL_RARE_2, for instance, is
 * RARE and costs 750.
 */
#include "config/BallPrices.h"

#include <array>
#include <utility>

namespace vel {

namespace {

constexpr std::array<std::pair<INVENTORY_OBJECT, BALL_RARITY>, 5> RARITIES{{
    {INVENTORY_OBJECT::BALL_COMMON_1, BALL_RARITY::COMMON},
    {INVENTORY_OBJECT::BALL_COMMON_2, BALL_RARITY::COMMON},
    {INVENTORY_OBJECT::BALL_RARE_1, BALL_RARITY::RARE},
    {INVENTORY_OBJECT::BALL_RARE_2, BALL_RARITY::RARE},
    {INVENTORY_OBJECT::BALL_LEGENDARY_1, BALL_RARITY::LEGENDARY},
}};

}  // namespace

std::optional<BALL_RARITY> BallPrices::RarityOf(INVENTORY_OBJECT ball) {
  for (const auto& [kind, rarity] : RARITIES) {
    if (kind == ball) return rarity;
  }
  return std::nullopt;
}

int BallPrices::PriceOf(BALL_RARITY rarity) {
  switch (rarity) {
    case BALL_RARITY::COMMON:
      return COMMON;
    case BALL_RARITY::RARE:
      return RARE;
    case BALL_RARITY::LEGENDARY:
      return LEGENDARY;
  }
  // Reached only by a value outside the enumerators, which gets the highest price.
  return LEGENDARY;
}

std::optional<int> BallPrices::PriceOf(INVENTORY_OBJECT ball) {
  const std::optional<BALL_RARITY> rarity = RarityOf(ball);
  if (!rarity) return std::nullopt;
  return PriceOf(*rarity);
}

}  // namespace vel
