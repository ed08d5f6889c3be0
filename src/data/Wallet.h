#pragma once
#include "data/Currency.h"

namespace vel {

// What the player holds of one currency. Held by DataManager and handed out
// by reference.
struct Wallet {
  Wallet(int amount_, int defaultAmount_, Currency::TYPE currency_)
      : amount(amount_), defaultAmount(defaultAmount_), currency(currency_) {}

  int amount = 0;
  int defaultAmount = 0;
  Currency::TYPE currency = Currency::TYPE::NONE;
};

}  // namespace vel
