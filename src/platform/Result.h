#pragma once
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace vel {

// The reason a step failed, in words a person reads. Made by Fail() and turned
// into whichever Result the function returns.
struct Failure {
  std::string reason;
};

inline Failure Fail(std::string reason) { return Failure{std::move(reason)}; }

// A value, or the reason there is none. A function that may fail returns one
// instead of filling an error string or an empty optional beside its answer;
// the caller tests Ok() before it reads Value(). Reason() is empty while Ok().
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value(std::move(value)) {}
  Result(Failure failure) : reason(std::move(failure.reason)) {}

  bool Ok() const { return value.has_value(); }

  T& Value() & {
    assert(Ok());
    return *value;
  }
  const T& Value() const& {
    assert(Ok());
    return *value;
  }
  T&& Value() && {
    assert(Ok());
    return std::move(*value);
  }

  const std::string& Reason() const { return reason; }

 private:
  std::optional<T> value;
  std::string reason;
};

// Success, or the reason of a failure: a step that has nothing to hand back.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failed(true), reason(std::move(failure.reason)) {}

  bool Ok() const { return !failed; }
  const std::string& Reason() const { return reason; }

 private:
  bool failed = false;
  std::string reason;
};

using Status = Result<void>;

}  // namespace vel
