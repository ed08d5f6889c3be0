#pragma once

namespace vel {

// Stored as part of the wallet key: the numbers must never change.
enum class CURRENCY_TYPE : int { NONE = 0, COINS = 2, REWARDED_VIDEO = 3 };

}  // namespace vel
