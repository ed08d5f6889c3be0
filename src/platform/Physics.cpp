#include "platform/Physics.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/SceneObject.h"

namespace vel {

namespace {
std::vector<std::string> layerNames{"Default"};
std::vector<BoxCollider*> colliders;
using Contact = std::pair<BoxCollider*, BoxCollider*>;
// Sorted, so that a contact is found by halving.
std::vector<Contact> contacts;
// Per-step lists, kept between steps so that a step allocates nothing once they have grown.
std::vector<BoxCollider*> movers;
std::vector<Contact> touching, began, ended;

bool Contains(const std::vector<Contact>& sorted, const Contact& key) {
  return std::binary_search(sorted.begin(), sorted.end(), key);
}

// The body a collider moves with: the nearest Rigidbody up its chain, or none.
const Rigidbody* BodyOf(const BoxCollider& c) {
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
    if (const auto* body = t->Object().GetComponent<Rigidbody>()) return body;
  }
  return nullptr;
}
}  // namespace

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

BoxCollider::Bounds BoxCollider::WorldBounds() const {
  const glm::mat4 m = GetTransform().LocalToWorld();
  const glm::vec3 half = size * 0.5f;
  Bounds b{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner =
        center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
    b.min = glm::min(b.min, w);
    b.max = glm::max(b.max, w);
  }
  return b;
}

void BoxCollider::OnEnable() { Physics::Add(this); }
void BoxCollider::OnDisable() { Physics::Remove(this); }

void Physics::Add(BoxCollider* c) {
  c->physicsIndex = colliders.size();
  colliders.push_back(c);
}

// Removal leaves an empty slot, so that returning a long street to its pools
// stays linear; Step closes the gaps.
void Physics::Remove(BoxCollider* c) {
  if (c->physicsIndex < colliders.size() && colliders[c->physicsIndex] == c)
    colliders[c->physicsIndex] = nullptr;
  std::erase_if(contacts, [c](const auto& p) { return p.first == c || p.second == c; });
}

void Physics::CompactColliders() {
  std::size_t kept = 0;
  for (BoxCollider* c : colliders) {
    if (!c) continue;
    c->physicsIndex = kept;
    colliders[kept++] = c;
  }
  colliders.resize(kept);
}

void Physics::Step() {
  CompactColliders();
  movers.clear();
  for (BoxCollider* c : colliders) {
    if (BodyOf(*c)) movers.push_back(c);
  }
  began.clear();
  touching.clear();
  for (BoxCollider* mover : movers) {
    const auto moverBounds = mover->WorldBounds();
    const Rigidbody* moverBody = BodyOf(*mover);
    for (BoxCollider* other : colliders) {
      if (other == mover || &other->Object() == &mover->Object()) continue;
      const Rigidbody* otherBody = BodyOf(*other);
      // Colliders of one body never touch each other; a pair of two movers is tested once.
      if (otherBody == moverBody || (otherBody && other < mover)) continue;
      if (!moverBounds.Overlaps(other->WorldBounds())) continue;
      const Contact key{mover, other};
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

  // Callbacks may disable colliders; each report checks the pair is still live.
  auto report = [](BoxCollider* self, BoxCollider* other, bool enter) {
    if (!self->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) return;
    // The collider's own object hears the contact, and so does the body it
    // belongs to when that sits higher up.
    std::vector<Component*> targets;
    for (const auto& c : self->Object().Components()) targets.push_back(c.get());
    if (!self->Object().GetComponent<Rigidbody>()) {
      for (Transform* t = self->GetTransform().Parent(); t; t = t->Parent()) {
        if (!t->Object().GetComponent<Rigidbody>()) continue;
        for (const auto& c : t->Object().Components()) targets.push_back(c.get());
        break;
      }
    }
    for (Component* c : targets) {
      if (!c->IsActiveAndEnabled()) continue;
      if (enter) {
        c->OnTriggerEnter(*other);
      } else {
        c->OnTriggerExit(*other);
      }
    }
  };
  for (auto [a, b] : began) {
    if (!Contains(contacts, {a, b})) continue;
    report(a, b, true);
    report(b, a, true);
  }
  for (auto [a, b] : ended) {
    report(a, b, false);
    report(b, a, false);
  }
}

void Physics::Reset() {
  colliders.clear();
  contacts.clear();
}

}  // namespace vel
