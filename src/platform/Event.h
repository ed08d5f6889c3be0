#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vel {

// A static multicast callback list. Handlers are keyed by their owner so a
// component can remove exactly its own handlers when it is disabled. Adding or
// removing while the event is being raised is safe: removed handlers are not
// called again, handlers added during a raise are first called on the next one.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const void* owner, Handler handler) { entries.push_back({owner, std::move(handler), true}); }

  void Remove(const void* owner) {
    for (auto& entry : entries) {
      if (entry.owner == owner) entry.alive = false;
    }
    if (raiseDepth == 0) Compact();
  }

  void Raise(Args... args) {
    ++raiseDepth;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!entries[i].alive) continue;
      Handler handler = entries[i].handler;  // the vector may grow while it runs
      handler(args...);
    }
    if (--raiseDepth == 0) Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& entry : entries) n += entry.alive ? 1 : 0;
    return n;
  }

  void Clear() {
    for (auto& entry : entries) entry.alive = false;
    if (raiseDepth == 0) Compact();
  }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
    bool alive;
  };

  void Compact() {
    std::erase_if(entries, [](const Entry& e) { return !e.alive; });
  }

  std::vector<Entry> entries;
  int raiseDepth = 0;
};

}  // namespace vel
