#include "platform/RepeatedSum.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace vel {
namespace {

template <class T>
T OneByOne(T x, T step, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    volatile T sum = x + step;  // each addition rounded to its type, as a frame does it
    x = sum;
  }
  return x;
}

template <class T>
void ExpectSameBits(T x, T step, std::int64_t count) {
  const T want = OneByOne(x, step, count);
  const T have = AddRepeatedly(x, step, count);
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(have)) << x << " + " << count << " x " << step;
  } else {
    EXPECT_EQ(std::signbit(want), std::signbit(have)) << x << " + " << count << " x " << step;
    EXPECT_EQ(want, have) << std::hexfloat << x << " + " << count << " x " << step;
  }
}

// Cars and pickups: a lane's step a frame, from anywhere a car can queue, past the far edge.
TEST(RepeatedSumTest, MatchesAdditionOneByOneOverLaneJourneys) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> start(-3000.0f, 3000.0f), speed(4.0f, 7.0f);
  std::uniform_int_distribution<int> frames(0, 60000);
  for (int i = 0; i < 3000; ++i) {
    const float step = speed(random) / 60.0f * (i % 2 ? 1.0f : -1.0f);
    ExpectSameBits(start(random), step, frames(random));
  }
}

// Rounding ties, steps on both sides of a unit, zero crossings, tiny and huge values.
TEST(RepeatedSumTest, MatchesAdditionOneByOneAtTheEdgesOfRounding) {
  const float unitAt1024 = std::ldexp(1.0f, 10 - 23);
  struct Case {
    float x, step;
    std::int64_t count;
  };
  const Case cases[] = {
      {1024.0f, unitAt1024 * 0.5f, 100},  // a tie every time: to even
      {1024.0f + unitAt1024, unitAt1024 * 0.5f, 100},
      {1024.0f, unitAt1024 * 1.5f, 5000},  // ties alternating up
      {-1024.0f, -unitAt1024 * 2.5f, 5000},
      {1024.0f, unitAt1024 * 0.49f, 1000},  // rounds back to x: never moves
      {1000.0f, -0.1f, 20000},              // through zero and beyond
      {-0.05f, 0.1f, 100},
      {0.0f, 0.1f, 50},
      {-0.0f, 0.0f, 3},       // -0 + 0 is +0
      {1e-40f, 1e-41f, 100},  // below the normal range
      {3e38f, 1e31f, 100},    // up to infinity
      {std::numeric_limits<float>::infinity(), -1.0f, 10},
      {1.0f, std::numeric_limits<float>::quiet_NaN(), 2},
      {16777216.0f, 1.0f, 100},     // whole numbers, half a unit apart
      {7.9999995f, 1e-7f, 100000},  // from just below a power of two
      {0.5f, 0.25f, 1000},          // no addition rounds
      {8388000.0f, 1.0f, 1000},     // until the sums outgrow the significand
      {-3.0f, 0.015625f, 500},      // exactly through zero
      {20.0f, -0.116666667f, 1},
      {20.0f, -0.116666667f, 0},
  };
  for (const Case& c : cases) ExpectSameBits(c.x, c.step, c.count);
}

// Tween clocks: seconds kept in double, a float frame time added each frame;
// timers counting a float delay down.
TEST(RepeatedSumTest, MatchesAdditionOneByOneForClocksInDouble) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> start(0.0, 3.0);
  std::uniform_real_distribution<float> frame(0.001f, 0.1f);
  std::uniform_int_distribution<int> frames(0, 20000);
  for (int i = 0; i < 2000; ++i) {
    ExpectSameBits(start(random), static_cast<double>(frame(random)), frames(random));
    ExpectSameBits(static_cast<float>(start(random)), -frame(random), frames(random) / 10);
  }
  const double unitAt1 = std::ldexp(1.0, -52);
  struct Case {
    double x, step;
    std::int64_t count;
  };
  const Case cases[] = {
      {1.0, unitAt1 * 0.5, 100},  // a tie every time: to even
      {1.0, unitAt1 * 1.5, 5000},
      {1.0, unitAt1 * 0.49, 1000},  // rounds back to x
      {0.5, -0.0166666675, 100},    // through zero
      {1e-310, 1e-311, 100},        // below the normal range
      {1e300, 1e292, 100},
      {std::numeric_limits<double>::infinity(), -1.0, 10},
      {9007199254740992.0, 1.0, 100},  // 2^53: whole numbers, half a unit apart
      {0.1, 1.0 / 60.0, 1},
      {static_cast<double>(1.0f / 60.0f), static_cast<double>(1.0f / 60.0f),
       100000},                         // frame times add exactly
      {4503599627370000.0, 1.0, 1000},  // until the sums outgrow the significand
  };
  for (const Case& c : cases) ExpectSameBits(c.x, c.step, c.count);
}

TEST(RepeatedSumTest, MovesEachAxisOfAVectorOnItsOwn) {
  const glm::vec3 start{-40.0f, 0.0f, -1.25f}, step{0.1f, 0.0f, 8.7e-9f};
  const glm::vec3 have = AddRepeatedly(start, step, 900);
  EXPECT_EQ(OneByOne(start.x, step.x, 900), have.x);
  EXPECT_EQ(0.0f, have.y);
  EXPECT_EQ(OneByOne(start.z, step.z, 900), have.z);
}

}  // namespace
}  // namespace vel
