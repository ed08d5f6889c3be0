#pragma once
#include <algorithm>
#include <functional>
#include <utility>

#include "pools/IPool.h"
#include "pools/IdleSet.h"

namespace vel {

// A pool that makes its objects from a template or, without one, from a
// factory; an empty T stands for "nothing". Returned objects are recycled and
// put to rest, handed-out objects are woken. Idle objects form a set, so an
// object returned twice is held once. Pools grow when empty and never shrink.
template <class T>
class GenericPool : public IPool<T> {
 public:
  using Maker = std::function<T()>;
  using Callback = std::function<void(T)>;

  // original clones the template (may be empty); constructor is the factory
  // used when there is no template (may be empty).
  GenericPool(Maker original, Maker constructor, Callback recycler, Callback disabler, Callback activator,
              int initialSize)
      : original(std::move(original)),
        constructor(std::move(constructor)),
        recycler(std::move(recycler)),
        disabler(std::move(disabler)),
        activator(std::move(activator)) {
    Fill(initialSize);
  }

  T Get() override {
    T object = GetResting();
    if (object != T{} && activator) activator(object);
    return object;
  }

  T GetResting() override { return pool.Empty() ? MakeNew() : pool.TakeFirst(); }

  void Return(T object) override {
    if (object == T{}) return;
    if (recycler) recycler(object);
    if (disabler) disabler(object);
    pool.Insert(object);
  }

  std::size_t CopyTo(std::span<T> array) const override {
    const auto& idle = pool.Items();
    const std::size_t n = std::min(array.size(), idle.size());
    std::copy_n(idle.begin(), n, array.begin());
    return n;
  }

  std::size_t Count() const override { return pool.Size(); }

  void KeepIdle(std::size_t count) override {
    if (pool.Size() < count) Fill(static_cast<int>(count - pool.Size()));
  }

  std::size_t OnLoan() const override { return made - pool.Size(); }

 protected:
  void Fill(int count) {
    for (int i = 0; i < count; ++i) {
      T object = MakeNew();
      if (object == T{}) return;
      pool.Insert(object);
    }
  }

  T MakeNew() {
    T object = original ? original() : constructor ? constructor() : T{};
    if (object == T{}) return object;
    // Every object made fits among the idle ones, so returns never grow the set.
    pool.Reserve(++made);
    if (disabler) disabler(object);
    return object;
  }

  Maker original;
  Maker constructor;
  Callback recycler;
  Callback disabler;
  Callback activator;

 private:
  IdleSet<T> pool;
  std::size_t made = 0;
};

}  // namespace vel
