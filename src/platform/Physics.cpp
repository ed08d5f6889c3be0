#include "platform/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "platform/Region.h"
#include "platform/SceneObject.h"
#include "platform/SlottedList.h"
#include "platform/WorldMatrixCache.h"

namespace vel {

namespace {
std::vector<std::string> layerNames{"Default"};
// Enabled colliders under no region; those under one are in its list.
std::vector<BoxCollider*> freeColliders;
std::vector<Region*> regions;
// The live regions not sleeping: a step looks into no others, and looks at no others.
std::vector<Region*> awakeRegions;
std::vector<BoxCollider*> regionScan;
std::uint64_t nextOrder = 1;
std::vector<const Rigidbody*> bodies;
// Listed colliders that move with a body; bodiesChanged says the bodies they found may be stale.
std::vector<BoxCollider*> moverColliders;
// Colliders that exist, enabled or not: the most the free and the movers' lists can hold.
std::size_t existingColliders = 0;
bool bodiesChanged = false;
using Contact = std::pair<BoxCollider*, BoxCollider*>;
// Sorted, so that a contact is found by halving.
std::vector<Contact> contacts;

// A collider as one step sees it: its body and its world bounds, each found once.
struct Seen {
  BoxCollider* collider;
  const Rigidbody* body;
  BoxCollider::Bounds bounds;
};
// Per-step lists, kept between steps so that a step allocates nothing once they have grown.
std::vector<Seen> movers, nearby;
std::vector<Contact> touching, began, ended;
std::vector<Component*> listeners;
WorldMatrixCache worldMatrices;

// The per-step lists start with room for more contacts than play makes at once.
constexpr std::size_t STEP_LIST_ROOM = 64;

// Rounding in the exact bounds stays far below this share of the distances involved.
constexpr float REACH_SLACK = 1e-4f;

// Colliders are made while loading or as a pool grows, so the lists make
// their room then: a collider enabled in play, or going free of its region,
// finds it ready.
void CountNewCollider() {
  ++existingColliders;
  KeepRoom(freeColliders, existingColliders);
  KeepRoom(moverColliders, existingColliders);
}

bool Contains(const std::vector<Contact>& sorted, const Contact& key) {
  return std::binary_search(sorted.begin(), sorted.end(), key);
}

const Rigidbody* BodyOn(const SceneObject& object) {
  for (const Rigidbody* body : bodies) {
    if (&body->Object() == &object) return body;
  }
  return nullptr;
}

// The body a collider moves with: the nearest Rigidbody up its chain, or none.
const Rigidbody* NearestBody(const BoxCollider& c) {
  if (bodies.empty()) return nullptr;
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
    if (const Rigidbody* body = BodyOn(t->Object())) return body;
  }
  return nullptr;
}

glm::mat4 LocalToWorld(const Transform& t) {
  return t.Parent() ? worldMatrices.Get(*t.Parent()).world * t.LocalMatrix() : t.LocalMatrix();
}

// The box around every mover, and the largest size of its corners'
// coordinates, on which the rounding of each test against it depends.
struct Area {
  BoxCollider::Bounds box;
  float far;
};

// Whether the collider could reach into the area, from its position and a
// sphere around its box, without working out its own matrix: a quick test
// that never says no to a box that touches.
bool MayReach(const BoxCollider& c, const Area& area) {
  const Transform& t = c.GetTransform();
  glm::vec3 origin = t.localPosition;
  float stretch = 1.0f;
  if (const Transform* parent = t.Parent()) {
    const WorldMatrixCache::Frame& frame = worldMatrices.Get(*parent);
    origin = glm::vec3(frame.world * glm::vec4(t.localPosition, 1.0f));
    stretch = frame.stretch;
  }
  const glm::vec3 scale = glm::abs(t.localScale);
  const float radius = stretch * (glm::length(scale * c.center) + glm::length(scale * c.size * 0.5f));
  const float far = std::max({std::fabs(origin.x), std::fabs(origin.y), std::fabs(origin.z), area.far});
  const float reach = radius + REACH_SLACK * (radius + far + 1.0f);
  const BoxCollider::Bounds& box = area.box;
  return origin.x >= box.min.x - reach && origin.x <= box.max.x + reach && origin.y >= box.min.y - reach &&
         origin.y <= box.max.y + reach && origin.z >= box.min.z - reach && origin.z <= box.max.z + reach;
}

// Whether the region's box, give or take rounding, meets the area. The
// rounding of a world coordinate stays far below REACH_SLACK of the terms that
// sum to it: the region's box along its own axes, turned and stretched into
// the world axis, and where the region stands.
bool RegionMayReach(const Region& region, const BoxCollider::Bounds& area) {
  const glm::mat4& m = worldMatrices.Get(region.GetTransform()).world;
  const BoxCollider::Bounds box = BoxCollider::Bounds::Of(region.center, region.size, m);
  const glm::vec3 reach = glm::abs(region.center) + glm::abs(region.size) * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    float terms = std::fabs(m[3][axis]) + 1.0f;
    for (int c = 0; c < 3; ++c) terms += std::fabs(m[c][axis]) * reach[c];
    const float slack =
        REACH_SLACK * (terms + std::max(std::fabs(area.min[axis]), std::fabs(area.max[axis])));
    if (box.min[axis] - slack > area.max[axis] || box.max[axis] + slack < area.min[axis]) return false;
  }
  return true;
}

}  // namespace

Rigidbody::Rigidbody() {
  bodies.push_back(this);
  bodiesChanged = true;
}
Rigidbody::~Rigidbody() {
  std::erase(bodies, this);
  bodiesChanged = true;
}

int Layers::NameToLayer(const std::string& name) {
  auto it = std::find(layerNames.begin(), layerNames.end(), name);
  return it == layerNames.end() ? -1 : static_cast<int>(it - layerNames.begin());
}

int Layers::Register(const std::string& name) {
  const int existing = NameToLayer(name);
  if (existing >= 0) return existing;
  layerNames.push_back(name);
  return static_cast<int>(layerNames.size()) - 1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < static_cast<int>(layerNames.size()) ? layerNames[layer] : std::string();
}

void Layers::Reset() { layerNames = {"Default"}; }

BoxCollider::Bounds BoxCollider::WorldBounds() const { return BoundsIn(GetTransform().LocalToWorld()); }

BoxCollider::Bounds BoxCollider::BoundsIn(const glm::mat4& m) const { return Bounds::Of(center, size, m); }

BoxCollider::Bounds BoxCollider::Bounds::Of(glm::vec3 center, glm::vec3 size, const glm::mat4& m) {
  // Each corner is m * (corner, 1), summed in the order the matrix product
  // sums it, (x + y) + (z + w); the column products are shared between corners.
  const glm::vec3 half = size * 0.5f;
  glm::vec3 xs[2], ys[2], zs[2];
  for (int side = 0; side < 2; ++side) {
    const glm::vec3 corner = center + (side ? half : -half);
    xs[side] = glm::vec3(m[0]) * corner.x;
    ys[side] = glm::vec3(m[1]) * corner.y;
    zs[side] = glm::vec3(m[2]) * corner.z + glm::vec3(m[3]);
  }
  Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 w = (xs[i & 1] + ys[(i >> 1) & 1]) + zs[(i >> 2) & 1];
    b.min = glm::min(b.min, w);
    b.max = glm::max(b.max, w);
  }
  return b;
}

BoxCollider::BoxCollider() { CountNewCollider(); }
BoxCollider::BoxCollider(glm::vec3 center, glm::vec3 size) : center(center), size(size) {
  CountNewCollider();
}
BoxCollider::~BoxCollider() { --existingColliders; }

void BoxCollider::OnEnable() { Physics::Add(this); }
void BoxCollider::OnDisable() { Physics::Remove(this); }
void BoxCollider::OnTransformParentChanged() {
  if (IsActiveAndEnabled()) Physics::Refile(this);
}

// Lists are unordered: contacts are put in order when a step finds them,
// so a collider leaves its list by taking the last one's place.
std::vector<BoxCollider*>& Physics::ListOf(const BoxCollider& c) {
  if (!c.region) return freeColliders;
  return c.aside ? c.region->asideColliders : c.region->colliders;
}

void Physics::List(BoxCollider* c) {
  c->region = Region::Above(c->GetTransform());
  c->aside = false;
  JoinSlotted(ListOf(*c), c, &BoxCollider::physicsIndex);
  FileBody(c);
}

void Physics::Unlist(BoxCollider* c) {
  LeaveSlotted(ListOf(*c), c, &BoxCollider::physicsIndex);
  c->region = nullptr;
  c->aside = false;
  UnfileBody(c);
}

void Physics::SetAside(const Region* region, BoxCollider* c, bool aside) {
  if (c->region != region || c->aside == aside) return;
  LeaveSlotted(ListOf(*c), c, &BoxCollider::physicsIndex);
  c->aside = aside;
  JoinSlotted(ListOf(*c), c, &BoxCollider::physicsIndex);
}

void Physics::FileBody(BoxCollider* c) {
  const Rigidbody* body = NearestBody(*c);
  if (body && !c->body) {
    JoinSlotted(moverColliders, c, &BoxCollider::moverIndex);
  } else if (!body && c->body) {
    UnfileBody(c);
  }
  c->body = body;
}

void Physics::UnfileBody(BoxCollider* c) {
  if (!c->body) return;
  LeaveSlotted(moverColliders, c, &BoxCollider::moverIndex);
  c->body = nullptr;
}

void Physics::Add(BoxCollider* c) {
  c->order = nextOrder++;
  List(c);
}

void Physics::Remove(BoxCollider* c) {
  Unlist(c);
  std::erase_if(contacts, [c](const auto& p) { return p.first == c || p.second == c; });
}

// Moving keeps its contacts and its place in the order; a new parent may bring another body.
void Physics::Refile(BoxCollider* c) {
  if (Region::Above(c->GetTransform()) == c->region) {
    FileBody(c);
    return;
  }
  Unlist(c);
  List(c);
}

void Physics::AddRegion(Region* region) {
  JoinSlotted(regions, region, &Region::liveIndex);
  region->listed = true;
  if (!region->Sleeping()) JoinSlotted(awakeRegions, region, &Region::awakeIndex);
  // Colliders already live below it join its list.
  regionScan.clear();
  region->Object().GetComponentsInChildren(regionScan);
  for (BoxCollider* c : regionScan) {
    if (c->IsActiveAndEnabled()) Refile(c);
  }
}

void Physics::RemoveRegion(Region* region) {
  LeaveSlotted(regions, region, &Region::liveIndex);
  region->listed = false;
  if (!region->Sleeping()) LeaveSlotted(awakeRegions, region, &Region::awakeIndex);
  // Its colliders go to the region above it, or to the free list.
  for (auto* list : {&region->colliders, &region->asideColliders})
    while (!list->empty()) Refile(list->back());
}

void Physics::RegionSleeps(Region* region, bool sleep) {
  if (sleep) {
    LeaveSlotted(awakeRegions, region, &Region::awakeIndex);
  } else {
    JoinSlotted(awakeRegions, region, &Region::awakeIndex);
  }
}

const std::vector<Region*>& Region::Live() { return regions; }

// The collider's own object hears the contact, and so does the body it
// belongs to when that sits higher up.
void Physics::Report(BoxCollider& self, BoxCollider& other, bool enter) {
  // Callbacks may disable colliders; each report checks the pair is still live.
  if (!self.IsActiveAndEnabled() || !other.IsActiveAndEnabled()) return;
  listeners.clear();
  for (const auto& c : self.Object().Components()) listeners.push_back(c.get());
  if (!BodyOn(self.Object())) {
    for (const Transform* t = self.GetTransform().Parent(); t; t = t->Parent()) {
      if (!BodyOn(t->Object())) continue;
      for (const auto& c : t->Object().Components()) listeners.push_back(c.get());
      break;
    }
  }
  // Index loop: a listener's callback reports no contacts, but may add components.
  for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
    Component* c = listeners[i];
    if (!c->IsActiveAndEnabled()) continue;
    if (enter) {
      c->OnTriggerEnter(other);
    } else {
      c->OnTriggerExit(other);
    }
  }
}
void Physics::Step() {
  if (touching.capacity() < STEP_LIST_ROOM) {
    for (auto* list : {&contacts, &touching, &began, &ended}) list->reserve(STEP_LIST_ROOM);
    for (auto* list : {&movers, &nearby}) list->reserve(STEP_LIST_ROOM);
    listeners.reserve(STEP_LIST_ROOM);
  }
  worldMatrices.Clear();
  movers.clear();
  nearby.clear();
  if (bodiesChanged) {
    // A body came or went: every listed collider looks again.
    bodiesChanged = false;
    for (BoxCollider* c : freeColliders) FileBody(c);
    for (const Region* region : regions) {
      for (auto* list : {&region->colliders, &region->asideColliders})
        for (BoxCollider* c : *list) FileBody(c);
    }
  }
  auto Awake = [](const BoxCollider& c) { return !c.region || !c.region->Sleeping(); };
  for (BoxCollider* c : moverColliders) {
    if (Awake(*c)) movers.push_back({c, c->body, c->BoundsIn(LocalToWorld(c->GetTransform()))});
  }
  // Broad phase: only colliders that may reach the box around every mover are looked at closely.
  if (!movers.empty()) {
    Area area{movers.front().bounds, 0.0f};
    for (const Seen& m : movers) {
      area.box.min = glm::min(area.box.min, m.bounds.min);
      area.box.max = glm::max(area.box.max, m.bounds.max);
    }
    const glm::vec3 corners = glm::max(glm::abs(area.box.min), glm::abs(area.box.max));
    area.far = std::max({corners.x, corners.y, corners.z});
    auto Consider = [&area](BoxCollider* c) {
      if (MayReach(*c, area)) nearby.push_back({c, c->body, c->BoundsIn(LocalToWorld(c->GetTransform()))});
    };
    for (BoxCollider* c : freeColliders) Consider(c);
    for (const Region* region : awakeRegions) {
      // A region holds everything below it: when its box is clear of the area, so is all it holds.
      if (!RegionMayReach(*region, area.box)) continue;
      for (BoxCollider* c : region->colliders) Consider(c);
    }
  }
  // Pairs are tested, and their contacts reported, in the order the colliders were enabled.
  auto earlierEnabled = [](const Seen& a, const Seen& b) { return a.collider->order < b.collider->order; };
  std::sort(movers.begin(), movers.end(), earlierEnabled);
  std::sort(nearby.begin(), nearby.end(), earlierEnabled);
  began.clear();
  touching.clear();
  for (const Seen& mover : movers) {
    for (const Seen& other : nearby) {
      if (other.collider == mover.collider || &other.collider->Object() == &mover.collider->Object())
        continue;
      // Colliders of one body never touch each other; a pair of two movers is tested once.
      if (other.body == mover.body || (other.body && other.collider < mover.collider)) continue;
      if (!mover.bounds.Overlaps(other.bounds)) continue;
      const Contact key{mover.collider, other.collider};
      touching.push_back(key);
      if (!Contains(contacts, key)) began.push_back(key);
    }
  }
  std::sort(touching.begin(), touching.end());
  touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
  ended.clear();
  for (const Contact& key : contacts) {
    if (!Contains(touching, key)) ended.push_back(key);
  }
  contacts.swap(touching);

  for (auto [a, b] : began) {
    if (!Contains(contacts, {a, b})) continue;
    Report(*a, *b, true);
    Report(*b, *a, true);
  }
  for (auto [a, b] : ended) {
    Report(*a, *b, false);
    Report(*b, *a, false);
  }
}

void Physics::Reset() {
  freeColliders.clear();
  moverColliders.clear();
  regions.clear();
  awakeRegions.clear();
  contacts.clear();
}

}  // namespace vel
