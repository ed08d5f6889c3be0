/*
 * Checks how the coin counter's label runs from the old amount to the new one when the wallet
 * changes. WatchCounter samples the label once a frame and Steps builds the texts expected, so
 * values and order must both match. Changes go in through DataManager, and the label follows only
 * as frames are run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"

namespace vel::test {
namespace {

std::string Coins(int amount) { return std::to_string(amount) + "<sprite=coin>"; }

// The counter's texts frame by frame, each new one once, until it rests.
std::vector<std::string> WatchCounter(MenuFixture& fixture, double seconds) {
  std::vector<std::string> seen;
  // The end is set in game time, which moves on with the frames run inside the loop.
  const double until = Time::time + seconds;
  while (Time::time < until) {
    const std::string& shown = MenuFixture::Ui().coinCounter.label->text;
    // A repeated text is dropped, so a counter at rest adds nothing more to the list.
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    fixture.Frames(1);
  }
  return seen;
}

struct CountCase {
  const char* name;
  int from;
  int to;
  std::vector<std::string> expected;
};

// The first step shows at once; a last step past the amount gives way to the amount.
std::vector<std::string> Steps(int from, int step, int count, int to) {
  std::vector<std::string> steps;
  for (int i = 1; i <= count; ++i) steps.push_back(Coins(from + i * step));
  // Steps(0, 2, 18, 35) runs 2, 4, ... 36 and then adds 35; Steps(10, -1, 10, 0) ends on 0 and
  // adds nothing. back() needs a count of at least 1.
  if (steps.back() != Coins(to)) steps.push_back(Coins(to));
  return steps;
}

class CoinCounterCountTest : public MenuFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CoinCounterCountTest, CountsInAtMostTwentyStepsOneAFrame) {
  const CountCase& c = GetParam();
  SetCoins(c.from);
  // Lets any count begun by SetCoins finish before the label is set to the starting amount.
  Frames(30);
  Ui().coinCounter.label->text = Coins(c.from);
  const long start = Time::frameCount;
  DataManager& data = DataManager::Instance();
  if (c.to > c.from) data.AddCurrency(c.to - c.from, CURRENCY_TYPE::COINS, false);
  if (c.to < c.from) data.RemoveCurrency(c.from - c.to, CURRENCY_TYPE::COINS, false);
  EXPECT_EQ(c.expected, WatchCounter(*this, 1.0));
  EXPECT_FALSE(Ui().coinCounter.counting);
  EXPECT_LE(Time::frameCount - start, 60);
}

// A step is the difference over 20, rounded up: 400 / 20 = 20 takes all twenty steps, while 10 /
// 20 rounds up to 1 and takes ten.
INSTANTIATE_TEST_SUITE_P(Changes, CoinCounterCountTest,
                         ::testing::Values(
                             // ceil(35 / 20) = 2: 2, 4, ... 36, which passes 35, then the amount itself.
                             CountCase{"GiftOf35", 0, 35, Steps(0, 2, 18, 35)},
                             CountCase{"ContinuePaidDown", 10, 0, Steps(10, -1, 10, 0)},
                             CountCase{"LargeGainInTwentySteps", 100, 500, Steps(100, 20, 20, 500)},
                             CountCase{"OneCoin", 7, 8, Steps(7, 1, 1, 8)}),
                         [](const auto& p) { return std::string(p.param.name); });

using CoinCounterTest = MenuFixture;

// Adding 40 counts in steps of 2 over twenty frames, so the 5 arrives after two frames, in
// mid-count. The label stops at 40 while the wallet holds 45, and the next coin starts a count to
// the full 46.
TEST_F(CoinCounterTest, AChangeWhileCountingWaitsForTheNextChange) {
  SetCoins(0);
  Frames(30);
  DataManager& data = DataManager::Instance();
  data.AddCurrency(40, CURRENCY_TYPE::COINS, false);
  Frames(2);
  data.AddCurrency(5, CURRENCY_TYPE::COINS, false);
  Frames(30);
  EXPECT_EQ(Coins(40), Ui().coinCounter.label->text) << "the second change is not shown";
  data.AddCurrency(1, CURRENCY_TYPE::COINS, false);
  Frames(30);
  EXPECT_EQ(Coins(46), Ui().coinCounter.label->text);
}

}  // namespace
}  // namespace vel::test
