#pragma once
#include <gtest/gtest.h>

#include "platform/Result.h"

namespace vel::test {

// A step that may fail, as an assertion: a failure prints its reason.
template <typename T>
::testing::AssertionResult Done(const Result<T>& result) {
  if (result.Ok()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.Reason();
}

}  // namespace vel::test
