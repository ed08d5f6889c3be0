#include "platform/KeptAnswers.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace vel {
namespace {

// A sum worked out at most once for each question, counting the work done.
struct CountedSums {
  KeptAnswers<double, 2, 4> kept;
  int worked = 0;

  double Of(double a, double b) {
    return kept.Of({Word(a), Word(b)}, [&] {
      ++worked;
      return a + b;
    });
  }
};

TEST(KeptAnswersTest, AQuestionAskedAgainIsAnsweredWithoutTheWork) {
  CountedSums sums;
  EXPECT_EQ(3.0, sums.Of(1, 2));
  EXPECT_EQ(3.0, sums.Of(1, 2));
  EXPECT_EQ(1, sums.worked);
  EXPECT_EQ(3.0, sums.Of(2, 1)) << "the order of the words is part of the question";
  EXPECT_EQ(2, sums.worked);
}

// Zeros of both signs compare equal but may lead to different answers, and a
// NaN never compares equal to itself: the bits tell them apart and together.
TEST(KeptAnswersTest, QuestionsAreToldApartByTheirBits) {
  CountedSums sums;
  EXPECT_FALSE(std::signbit(sums.Of(0.0, 0.0)));
  EXPECT_TRUE(std::signbit(sums.Of(-0.0, -0.0)));
  EXPECT_EQ(2, sums.worked);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(sums.Of(nan, 1)));
  EXPECT_TRUE(std::isnan(sums.Of(nan, 1)));
  EXPECT_EQ(3, sums.worked);
}

// With more questions than places some answers are dropped, never mixed up.
TEST(KeptAnswersTest, ManyQuestionsStillGetTheirOwnAnswers) {
  CountedSums sums;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 50; ++i) EXPECT_EQ(i + 0.5, sums.Of(i, 0.5)) << i;
  EXPECT_GE(sums.worked, 50);
}

}  // namespace
}  // namespace vel
