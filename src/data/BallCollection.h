#pragma once
#include <string>

namespace vel {

// The balls a player owns and the one they play with, as the save file keeps
// them. A purchase takes the coins and marks the ball owned in one write of
// the file, so a stop in between can lose neither.
class BallCollection {
 public:
  // "itemunlocked_<category>_<id>", where the owned flag of a ball is kept.
  static void AppendUnlockedKey(std::string& key, int categoryId, int objectId);

  struct Purchase {
    bool bought = false;
    int missingCoins = 0;  // what the wallet lacks when not bought
  };
  static Purchase Buy(int categoryId, int objectId, int price);
  // Saves a ball as owned without paying for it: the one every player starts with.
  static void SaveOwned(int categoryId, int objectId);

  // The ball the player chose last, or fallback when none was ever chosen.
  static int ChosenBall(int fallback);
  static void ChooseBall(int objectId);
};

}  // namespace vel
