/*
 * Checks the game's configuration values and the printed names of its enumerations. The first test
 * constructs a game and looks at the values filled by then, without running a frame. The names are
 * tested by a template that walks a range of numbers, collects each name in a set and expects
 * "UNKNOWN" for reserved numbers and for the one past the end. The last test changes shared
 * configuration to build a request address, then puts the old values back.
 */
#include "config/GameConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../platform/FrameFixture.h"
#include "../platform/TemporaryFolder.h"
#include "app/Game.h"
#include "config/Enums.h"

namespace vel {
namespace {

TEST(GameConfigTest, StartUpValuesAreFilledBeforeAnyManagerRuns) {
  test::ResetEngineState();
  test::TemporaryFolder data;
  GameSettings settings;
  settings.dataDir = data.path;
  HeadlessDevice device;
  Game game(settings, device);
  // Read from the platform, not written into the configuration.
  EXPECT_FALSE(GameConfig::GAME_BUNDLE_IDENTIFIER.empty());
  EXPECT_EQ(Application::identifier, GameConfig::GAME_BUNDLE_IDENTIFIER);
  EXPECT_EQ((std::array<int, 4>{25, 30, 35, 40}), GameConfig::REWARD_GIFT_AMOUNTS);
  EXPECT_TRUE(std::is_sorted(GameConfig::REWARD_GIFT_AMOUNTS.begin(), GameConfig::REWARD_GIFT_AMOUNTS.end()));
  // The transparent transition colour is the full one faded out.
  const Color32 full = GameConfig::COLOR_TRANSITION_FULL, clear = GameConfig::COLOR_TRANSITION_TRANSPARENT;
  EXPECT_EQ(255, full.a);
  EXPECT_EQ(0, clear.a);
  EXPECT_EQ((Color32{full.r, full.g, full.b, 0}), clear);
  // glm's constructor takes w first, so this is w = 1 with x, y and z at zero, the rotation that
  // turns nothing.
  EXPECT_EQ(glm::quat(1, 0, 0, 0), GameConfig::QUATERNION_IDENTITY);
}

// Every value of an enumeration has its own printed name; values outside it print as unknown.
template <class E>
void ExpectDistinctNames(int first, int last, std::set<int> reserved = {}) {
  std::set<std::string> names;
  for (int v = first; v <= last; ++v) {
    const std::string name(Name(static_cast<E>(v)));
    if (reserved.count(v)) {
      EXPECT_EQ("UNKNOWN", name) << v;
      continue;
    }
    EXPECT_NE("UNKNOWN", name) << v;
    // insert reports false when the name is already in the set, which is how a repeated name is
    // found.
    EXPECT_TRUE(names.insert(name).second) << name << " is used twice";
  }
  EXPECT_EQ("UNKNOWN", Name(static_cast<E>(last + 1)));
}

TEST(EnumNamesTest, EveryValueHasItsOwnName) {
  // Numbers 31 and 32 lie inside the range but have no value of their own, so they must print as
  // unknown, as must 36.
  ExpectDistinctNames<GAMESTATE>(0, 35, {31, 32});
  ExpectDistinctNames<INGAME_OBJECT>(0, 21);
  ExpectDistinctNames<POWERUP>(0, 3);
  ExpectDistinctNames<GAME_CONTINUE>(0, 2);
  ExpectDistinctNames<DIRECTION>(0, 9);
  // The walk proves only that names differ. These samples tie a few values to their exact text,
  // which two swapped names would break.
  EXPECT_EQ("AD_CONSENT", Name(GAMESTATE::AD_CONSENT));
  EXPECT_EQ("LOADING_PLAY_AGAIN", Name(GAMESTATE::LOADING_PLAY_AGAIN));
  EXPECT_EQ("PAVEMENT_DEMO", Name(INGAME_OBJECT::PAVEMENT_DEMO));
}

TEST(GameConfigTest, CrossPromotionRequestNamesTheAppAndTheScreen) {
  // The configuration is shared by the whole test program, so both values are copied here and
  // restored at the end. The checks between are EXPECT, which lets the test run on to the
  // restoring lines after a failure.
  const std::string bundle = GameConfig::GAME_BUNDLE_IDENTIFIER, base = GameConfig::SERVER_CROSSPROMO_AD_URL;
  GameConfig::GAME_BUNDLE_IDENTIFIER = "com.example.game";
  GameConfig::SERVER_CROSSPROMO_AD_URL = "https://ads.example/v1/ads/";
  EXPECT_EQ("https://ads.example/v1/ads/?id=com.example.game&w=1080&h=1920&p=2&v=2",
            GameConfig::GET_CROSSPROMO_URL(1080, 1920));
  // With no service set there is nothing to ask.
  GameConfig::SERVER_CROSSPROMO_AD_URL.clear();
  EXPECT_EQ("", GameConfig::GET_CROSSPROMO_URL(1080, 1920));
  GameConfig::GAME_BUNDLE_IDENTIFIER = bundle;
  GameConfig::SERVER_CROSSPROMO_AD_URL = base;
}

}  // namespace
}  // namespace vel
