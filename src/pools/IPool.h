#pragma once
#include <cstddef>
#include <span>

namespace vel {

// A store of reusable objects: objects are taken with Get and handed back
// with Return instead of being made and destroyed.
template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual T Get() = 0;
  // The one Get would give, still at rest, for a caller that places it before waking it.
  virtual T GetResting() = 0;
  virtual void Return(T object) = 0;
  // Copies as many idle objects as fit into the array; returns how many.
  virtual std::size_t CopyTo(std::span<T> array) const = 0;
  virtual std::size_t Count() const = 0;
  // Makes objects until at least count of them are idle.
  virtual void KeepIdle(std::size_t count) = 0;
  // Objects made and not idle: out on loan now.
  virtual std::size_t OnLoan() const = 0;
};

}  // namespace vel
