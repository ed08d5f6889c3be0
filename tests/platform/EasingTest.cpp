/*
 * Checks Evaluate against Penner's equations, written out here in double, and against a table of
 * fixed values. Evaluate takes progress from 0 to 1, while the equations take time, start, change
 * and duration, so the tests scale one to the other. The shake curve has no equation here and is
 * checked by its ends and its range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/Tween.h"

namespace vel {
namespace {

// Robert Penner's equations in their published form: time t of duration d,
// from b by a change of c.
namespace penner {
constexpr double PI = std::numbers::pi;
// The overshoot of the back curves; this value carries them about a tenth past their ends.
constexpr double S = 1.70158;
double InQuad(double t, double b, double c, double d) {
  t /= d;
  return c * t * t + b;
}
double OutQuad(double t, double b, double c, double d) {
  t /= d;
  return -c * t * (t - 2) + b;
}
double InOutQuad(double t, double b, double c, double d) {
  // Makes t run from 0 to 2, one unit for each half. With d = 1, t = 0.25 becomes 0.5 and gives
  // 0.5 * 0.25 = 0.125.
  t /= d / 2;
  if (t < 1) return c / 2 * t * t + b;
  // Brings the second half back to 0 to 1: 0.75 becomes 1.5, then 0.5, and the result is 0.875.
  --t;
  return -c / 2 * (t * (t - 2) - 1) + b;
}
double OutSine(double t, double b, double c, double d) { return c * std::sin(t / d * (PI / 2)) + b; }
double InOutSine(double t, double b, double c, double d) { return -c / 2 * (std::cos(PI * t / d) - 1) + b; }
// Four parabolas of the same steepness. As 7.5625 is 2.75 squared, the first reaches 1 exactly at
// t = 1 / 2.75, and the later ones dip to .75, .9375 and .984375. At t = 0.5 the second gives
// 0.015625 + .75 = 0.765625.
double OutBounce(double t, double b, double c, double d) {
  t /= d;
  if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return c * (7.5625 * t * t + .75) + b;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return c * (7.5625 * t * t + .9375) + b;
  }
  t -= 2.625 / 2.75;
  return c * (7.5625 * t * t + .984375) + b;
}
double InBack(double t, double b, double c, double d) {
  t /= d;
  return c * t * t * ((S + 1) * t - S) + b;
}
double OutBack(double t, double b, double c, double d) {
  // Shifts t to run from -1 to 0, which makes this curve InBack turned end for end.
  t = t / d - 1;
  return c * (t * t * ((S + 1) * t + S) + 1) + b;
}
double Linear(double t, double b, double c, double d) { return c * t / d + b; }
}  // namespace penner

TEST(EasingTest, CurvesFollowPennersEquations) {
  struct Case {
    const char* name;
    Ease ease;
    std::function<double(double, double, double, double)> reference;
  };
  const Case cases[] = {
      {"linear", Ease::LINEAR, penner::Linear},
      {"easeInQuad", Ease::IN_QUAD, penner::InQuad},
      {"easeOutQuad", Ease::OUT_QUAD, penner::OutQuad},
      {"easeInOutQuad", Ease::IN_OUT_QUAD, penner::InOutQuad},
      {"easeOutSine", Ease::OUT_SINE, penner::OutSine},
      {"easeInOutSine", Ease::IN_OUT_SINE, penner::InOutSine},
      {"easeOutBounce", Ease::OUT_BOUNCE, penner::OutBounce},
      {"easeInBack", Ease::IN_BACK, penner::InBack},
      {"easeOutBack", Ease::OUT_BACK, penner::OutBack},
  };
  // Points on both sides of every bend in the bounce and the in-out halves.
  const float points[] = {0.0f,  0.1f, 0.25f, 0.3f, 0.4f, 0.49f, 0.5f,
                          0.51f, 0.6f, 0.75f, 0.8f, 0.9f, 0.95f, 1.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (float t : points) {
      // From 0 by 1 over 1 s; the same curve over 2 s from 3 by 4, scaled back.
      EXPECT_NEAR(c.reference(t, 0, 1, 1), Evaluate(c.ease, t), 1e-5) << "at t = " << t;
      // Evaluate gets the same input as above, so this line catches a slip in how an equation uses
      // its start, change or duration.
      EXPECT_NEAR((c.reference(2 * t, 3, 4, 2) - 3) / 4, Evaluate(c.ease, t), 1e-5) << "at t = " << t;
    }
    EXPECT_NEAR(0.0f, Evaluate(c.ease, 0.0f), 1e-6);
    EXPECT_NEAR(1.0f, Evaluate(c.ease, 1.0f), 1e-6);
  }
}

// These numbers do not pass through the equations above, so a mistake made both there and in
// Evaluate would still show.
TEST(EasingTest, KnownValuesOfTheCurves) {
  struct Case {
    Ease ease;
    float t, value;
  };
  const Case cases[] = {
      {Ease::IN_QUAD, 0.5f, 0.25f},           {Ease::OUT_QUAD, 0.5f, 0.75f},
      {Ease::IN_OUT_QUAD, 0.25f, 0.125f},     {Ease::IN_OUT_QUAD, 0.75f, 0.875f},
      {Ease::OUT_SINE, 0.5f, 0.7071068f},     {Ease::IN_OUT_SINE, 0.5f, 0.5f},
      {Ease::IN_OUT_SINE, 0.25f, 0.1464466f}, {Ease::OUT_BOUNCE, 0.5f, 0.765625f},
      {Ease::OUT_BOUNCE, 0.2f, 0.3025f},      {Ease::IN_BACK, 0.5f, -0.0876975f},
      {Ease::OUT_BACK, 0.5f, 1.0876975f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.value, Evaluate(c.ease, c.t), 1e-5) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EasingTest, ShakeSwingsBothWaysAndComesBackToTheStart) {
  EXPECT_NEAR(0.0f, Evaluate(Ease::SHAKE, 0.0f), 1e-6);
  EXPECT_NEAR(0.0f, Evaluate(Ease::SHAKE, 1.0f), 1e-5);
  float lowest = 0, highest = 0;
  // Samples 101 points, both ends included. The extremes start at 0, so the last two checks hold
  // only if the curve swings past half on each side.
  for (int i = 0; i <= 100; ++i) {
    const float v = Evaluate(Ease::SHAKE, i / 100.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    EXPECT_LE(std::abs(v), 1.0f + 1e-6f);
  }
  EXPECT_GT(highest, 0.5f);
  EXPECT_LT(lowest, -0.5f);
}

}  // namespace
}  // namespace vel
