#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vel {

// A static multicast callback list. Handlers are keyed by their owner so a
// component can remove exactly its own handlers when it is disabled. Adding or
// removing while the event is being raised is safe: removed handlers are not
// called again, handlers added during a raise are first called on the next one.
// Each handler lives in its own entry, which stays put while the list grows,
// so raising calls it in place; removed entries are kept for later handlers.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const void* owner, Handler handler) {
    if (spare.empty()) {
      entries.push_back(std::make_unique<Entry>());
    } else {
      entries.push_back(std::move(spare.back()));
      spare.pop_back();
    }
    Entry& entry = *entries.back();
    entry.owner = owner;
    entry.handler = std::move(handler);
    entry.alive = true;
  }

  void Remove(const void* owner) {
    for (auto& entry : entries) {
      if (entry->owner == owner) entry->alive = false;
    }
    if (raiseDepth == 0) Compact();
  }

  void Raise(Args... args) {
    ++raiseDepth;
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = *entries[i];
      if (entry.alive) entry.handler(args...);
    }
    if (--raiseDepth == 0) Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& entry : entries) n += entry->alive ? 1 : 0;
    return n;
  }

  void Clear() {
    for (auto& entry : entries) entry->alive = false;
    if (raiseDepth == 0) Compact();
  }

 private:
  struct Entry {
    const void* owner = nullptr;
    Handler handler;
    bool alive = false;
  };

  void Compact() {
    std::size_t kept = 0;
    for (auto& entry : entries) {
      if (entry->alive) {
        entries[kept++] = std::move(entry);
      } else {
        // The handler goes now: what it holds may belong to an object being freed.
        entry->handler = nullptr;
        spare.push_back(std::move(entry));
      }
    }
    entries.resize(kept);
  }

  std::vector<std::unique_ptr<Entry>> entries;
  std::vector<std::unique_ptr<Entry>> spare;
  int raiseDepth = 0;
};

}  // namespace vel
