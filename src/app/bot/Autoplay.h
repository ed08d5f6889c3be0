#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/bot/AutoplayPlanner.h"
#include "config/Enums.h"

namespace vel {

class BotFinger;
class StreetObject;

// How the bot lost the courier: a run ends this way once, or more than once
// when the bot bought a continue.
struct BotRunEnd {
  enum class Cause { CAR, RIVER };
  int level = 1;
  std::int64_t score = 0;
  Cause cause = Cause::CAR;
  // The run it happened in, counting from 1, and whether a continue came before it in that run.
  int run = 1;
  bool afterContinue = false;
};

// Plays the game with one finger, from what is on the screen: it presses the
// menus' buttons, and in a run it watches the courier, the cars and their
// speeds, the bridges going down and up. It keeps the courier out of harm's
// way and turns it towards the conveyor or a drop point, and counts how its
// runs went.
class Autoplay {
 public:
  explicit Autoplay(BotFinger& finger);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  // Looks at the game and moves the finger for the next frame.
  void BeforeFrame();
  // One JSON line: runs, continues bought, best level and score, deaths by car and by river.
  std::string Summary() const;

  int runs = 0;
  int continues = 0;
  int bestLevel = 0;
  std::int64_t bestScore = 0;
  int deathsByCar = 0;
  int deathsByRiver = 0;
  // Every ending so far, oldest first.
  std::vector<BotRunEnd> endings;

 private:
  struct RiverWatch {
    double cycleStart = 0;
    float lastY = 0;
    bool wobbling = false;
    std::uint64_t street = 0;  // streetsBuilt when it started watching
  };
  // Fills cars and rivers with what is on the street now.
  // What the bot sees: the bridges, and the cars the courier can reach when there is one.
  void Look(const SeenCourier* courier);
  // The street's rows stand still until it is built anew: which they are and
  // where they lie is worked out only when the street group's rows change.
  void SeeStreet(double now);
  void WatchBridge(StreetObject& river, RiverWatch& watch, double now);
  void OnGameEnding();
  bool PressMenuButton();
  int WantedDirection(float z) const;

  BotFinger& finger;
  // Kept with their rows, pooled as the rows are, so that a street built anew
  // in play needs no heap; a watch from an older street starts over.
  std::map<StreetObject*, RiverWatch> bridges;
  std::uint64_t streetsBuilt = 1;
  struct RowView {
    StreetObject* row = nullptr;
    RiverWatch* river = nullptr;  // for a river with a bridge
    bool spanned = false;         // a row with a part of the world
    float minZ = 0, maxZ = 0;     // a river's fall trigger, or the row's part of the world
  };
  std::vector<const void*> streetSeen;  // the street group's rows when last seen
  bool streetKnown = false;
  std::vector<RowView> rowViews;
  std::size_t carsOnStreet = 0;
  // Kept between frames so that looking allocates nothing once they have grown.
  std::vector<StreetObject*> rows;
  std::vector<SeenCar> cars;
  std::vector<SeenRiver> rivers;
  bool runLive = false;
  POWERUP seenPowerup = POWERUP::NONE;
  double powerupSince = 0;
};

}  // namespace vel
