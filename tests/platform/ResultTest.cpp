/*
 * Checks how a Result tells success from failure, carries a move-only value and keeps the reason
 * for a failure, then does the same for Status, which carries no value here. MakeBox supplies both
 * outcomes for the unique_ptr cases, relying on implicit conversion from a plain value or from
 * Fail.
 */
#include "platform/Result.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace vel {
namespace {

Result<std::unique_ptr<int>> MakeBox(bool fail) {
  if (fail) return Fail("no box");
  return std::make_unique<int>(7);
}

TEST(ResultTest, AMoveOnlyValueIsMovedOutWhole) {
  Result<std::unique_ptr<int>> box = MakeBox(false);
  ASSERT_TRUE(box.Ok());
  // Value is called on an rvalue, since a unique_ptr can be moved out but not copied; afterwards
  // only the reason of box is read.
  std::unique_ptr<int> taken = std::move(box).Value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 7);
  EXPECT_EQ(box.Reason(), "");
}

TEST(ResultTest, AFailureKeepsItsReasonAndHoldsNoValue) {
  const Result<std::unique_ptr<int>> box = MakeBox(true);
  EXPECT_FALSE(box.Ok());
  EXPECT_EQ(box.Reason(), "no box");
}

// A text value and a text reason are the same type; which one it is must not
// be guessed from the words.
TEST(ResultTest, ATextValueIsNotMistakenForAReason) {
  const Result<std::string> value = std::string("no box");
  const Result<std::string> failure = Fail("no box");
  const Result<std::string> silentFailure = Fail("");
  EXPECT_TRUE(value.Ok());
  EXPECT_EQ(value.Value(), "no box");
  EXPECT_FALSE(failure.Ok());
  EXPECT_FALSE(silentFailure.Ok());
}

TEST(ResultTest, AStatusIsOkUntilGivenAFailure) {
  const Status done;
  const Status refused = Fail("disk full");
  EXPECT_TRUE(done.Ok());
  EXPECT_FALSE(refused.Ok());
  EXPECT_EQ(refused.Reason(), "disk full");
  EXPECT_FALSE(Status(Fail("")).Ok());
}

}  // namespace
}  // namespace vel
