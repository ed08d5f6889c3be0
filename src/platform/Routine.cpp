#include "platform/Routine.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace vel {

namespace {

struct Entry {
  std::uint64_t id;
  const void* owner;
  Routine::Handle root;
  bool stopped = false;
};

std::vector<std::unique_ptr<Entry>> entries;
// Entries of stopped routines, kept for the next ones.
std::vector<std::unique_ptr<Entry>> spareEntries;
std::uint64_t nextId = 1;
int tickDepth = 0;

Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().wait == Routine::Wait::CHILD && h.promise().child) h = h.promise().child;
  return h;
}

// Resumes the entry's innermost routine and keeps going while routines finish
// or start children, until one of them waits or the root ends.
// Returns false when the root has finished.
bool Drive(Entry& entry) {
  Routine::Handle leaf = Leaf(entry.root);
  while (true) {
    leaf.promise().wait = Routine::Wait::NONE;
    leaf.resume();
    if (entry.stopped) return false;
    if (leaf.done()) {
      if (leaf == entry.root) return false;
      // The child frame belongs to the parent's awaited temporary; only unlink it.
      Routine::Handle parent = leaf.promise().parent;
      parent.promise().child = {};
      leaf = parent;
      continue;
    }
    if (leaf.promise().wait == Routine::Wait::CHILD) {
      leaf = leaf.promise().child;
      continue;
    }
    return true;
  }
}

bool Ready(Routine::Handle leaf, double scaledDelta, double realDelta) {
  auto& p = leaf.promise();
  if (p.waitFrame == Time::frameCount && p.wait != Routine::Wait::NONE) return false;
  switch (p.wait) {
    case Routine::Wait::NONE:
    case Routine::Wait::FRAME:
      return true;
    case Routine::Wait::SECONDS:
      p.remaining -= scaledDelta;
      return p.remaining <= 1e-6;
    case Routine::Wait::REAL_SECONDS:
      p.remaining -= realDelta;
      return p.remaining <= 1e-6;
    case Routine::Wait::UNTIL:
      return p.until();
    case Routine::Wait::CHILD:
      return false;
  }
  return true;
}

void Free(Entry& entry) {
  if (entry.root) entry.root.destroy();
  entry.root = {};
}

void Compact() {
  std::size_t kept = 0;
  for (auto& e : entries) {
    if (e->stopped) {
      Free(*e);
      spareEntries.push_back(std::move(e));
    } else {
      entries[kept++] = std::move(e);
    }
  }
  entries.resize(kept);
}

// Entries and frames are made in batches, entries doubling, so that a new
// high of routines at once rarely needs the heap in the middle of a run.
constexpr std::size_t ENTRY_BATCH = 64;
constexpr std::size_t FRAME_BATCH = 8;
// Frame sizes are rounded up to this; frames past the largest class come straight from the heap.
constexpr std::size_t FRAME_GRAIN = 64;
constexpr std::size_t FRAME_CLASSES = 64;

// The frames of one size: the free ones, with room for all that were made, so
// that a routine ending never needs the heap.
struct FrameShelf {
  std::vector<void*> free;
  std::size_t made = 0;
};

// Never freed: a frame may end after the program's statics are gone.
std::vector<FrameShelf>& Shelves() {
  static auto* shelves = new std::vector<FrameShelf>(FRAME_CLASSES);
  return *shelves;
}

std::size_t FrameClass(std::size_t size) { return (size + FRAME_GRAIN - 1) / FRAME_GRAIN; }

void MakeFrames(std::size_t k, std::size_t count) {
  FrameShelf& shelf = Shelves()[k];
  shelf.made += count;
  shelf.free.reserve(shelf.made);
  const std::size_t bytes = k * FRAME_GRAIN;
  for (std::size_t i = 0; i < count; ++i) shelf.free.push_back(::operator new(bytes));
}

void MakeEntries(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) spareEntries.push_back(std::make_unique<Entry>());
  // Both lists can hold every entry there is, so neither grows until the next batch.
  entries.reserve(entries.size() + spareEntries.size());
  spareEntries.reserve(entries.capacity());
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t k = FrameClass(size);
  if (k >= FRAME_CLASSES) return ::operator new(size);
  std::vector<void*>& free = Shelves()[k].free;
  if (free.empty()) MakeFrames(k, FRAME_BATCH);
  void* frame = free.back();
  free.pop_back();
  return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t k = FrameClass(size);
  if (k >= FRAME_CLASSES) return ::operator delete(frame);
  Shelves()[k].free.push_back(frame);  // within the room made for it
}

void Routines::KeepSpare() {
  std::size_t sizesInUse = 0;
  for (std::size_t k = 0; k < FRAME_CLASSES; ++k) {
    const FrameShelf& shelf = Shelves()[k];
    if (shelf.made == 0) continue;
    ++sizesInUse;
    if (shelf.free.size() < SPARE) MakeFrames(k, SPARE - shelf.free.size());
  }
  const std::size_t entriesWanted = SPARE * sizesInUse;
  if (spareEntries.size() < entriesWanted) MakeEntries(entriesWanted - spareEntries.size());
}

RoutineHandle Routines::Start(const void* owner, Routine routine) {
  Routine::Handle root = routine.Take();
  if (!root) return {};
  if (spareEntries.empty()) MakeEntries(std::max(ENTRY_BATCH, entries.size()));
  entries.push_back(std::move(spareEntries.back()));
  spareEntries.pop_back();
  Entry* entry = entries.back().get();
  *entry = Entry{nextId++, owner, root};
  const RoutineHandle handle{entry->id};
  ++tickDepth;
  const bool running = Drive(*entry);
  --tickDepth;
  if (!running) entry->stopped = true;
  if (tickDepth == 0) Compact();
  return handle;
}

void Routines::Stop(RoutineHandle handle) {
  for (auto& e : entries) {
    if (e->id == handle.id && !e->stopped) {
      // A routine may stop itself while it runs; its frame is freed after it suspends.
      e->stopped = true;
    }
  }
  if (tickDepth == 0) Compact();
}

void Routines::StopOwner(const void* owner) {
  for (auto& e : entries) {
    if (e->owner == owner) e->stopped = true;
  }
  if (tickDepth == 0) Compact();
}

bool Routines::IsRunning(RoutineHandle handle) {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->stopped; });
}

bool Routines::Tick(double scaledDelta, double realDelta) {
  ++tickDepth;
  bool resumed = false;
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries[i];
    if (e.stopped) continue;
    if (!Ready(Leaf(e.root), scaledDelta, realDelta)) continue;
    resumed = true;
    if (!Drive(e)) e.stopped = true;
  }
  --tickDepth;
  if (tickDepth == 0) Compact();
  return resumed;
}

std::size_t Routines::Count() {
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->stopped; }));
}

void Routines::Reset() {
  for (auto& e : entries) Free(*e);
  entries.clear();
}

}  // namespace vel
