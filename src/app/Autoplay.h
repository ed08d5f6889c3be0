#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/AutoplayPlanner.h"
#include "config/Enums.h"

namespace vel {

class BotFinger;
class StreetObject;

// Plays the game with one finger, from what is on the screen: the courier,
// the cars and their speeds, the bridges going down and up. It keeps the
// courier out of harm's way and turns it towards the conveyor or a drop
// point, and counts how its runs went.
class Autoplay {
 public:
  explicit Autoplay(BotFinger& finger);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // Looks at the game and moves the finger for the next frame.
  void BeforeFrame();
  // One JSON line: runs, best level and score, deaths by car and by river.
  std::string Summary() const;

  int runs = 0;
  int bestLevel = 0;
  std::int64_t bestScore = 0;
  int deathsByCar = 0;
  int deathsByRiver = 0;

 private:
  struct RiverWatch {
    double cycleStart = 0;
    float lastY = 0;
    bool wobbling = false;
  };
  // Fills cars and rivers with what is on the street now.
  void Look();
  void WatchBridge(StreetObject& river, double now);
  void OnGameEnding();
  int WantedDirection(float z) const;

  BotFinger& finger;
  std::map<StreetObject*, RiverWatch> bridges;
  // Kept between frames so that looking allocates nothing once they have grown.
  std::vector<StreetObject*> rows;
  std::vector<SeenCar> cars;
  std::vector<SeenRiver> rivers;
  bool runLive = false;
  POWERUP seenPowerup = POWERUP::NONE;
  double powerupSince = 0;
};

}  // namespace vel
