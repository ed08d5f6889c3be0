#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace vel {

class Region;
class Rigidbody;

// Named physics layers, numbered in the order they are first registered
// (0 is "Default").
class Layers {
 public:
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static int Register(const std::string& name);
  static std::string LayerToName(int layer);
  static void Reset();
};

// An axis-aligned box volume in the object's space. Only trigger contacts
// exist: when a box starts touching another, OnTriggerEnter runs once on the
// components of both objects; it runs again only after they have separated.
class BoxCollider : public Component {
 public:
  BoxCollider();
  BoxCollider(glm::vec3 center, glm::vec3 size);
  ~BoxCollider() override;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  bool isTrigger = true;

  struct Bounds {
    glm::vec3 min, max;
    // Touching faces count as overlapping.
    bool Overlaps(const Bounds& other) const {
      return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
             min.z <= other.max.z && max.z >= other.min.z;
    }
    // A box of the given centre and size in a space, seen through that space's local-to-world matrix.
    static Bounds Of(glm::vec3 center, glm::vec3 size, const glm::mat4& localToWorld);
  };
  Bounds WorldBounds() const;
  // The box's bounds under a given local-to-world matrix of its object.
  Bounds BoundsIn(const glm::mat4& localToWorld) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class Physics;
  Region* region = nullptr;      // the nearest live region above, whose list holds it
  bool aside = false;            // in the region's list of those set aside, not tested
  std::size_t physicsIndex = 0;  // slot in that list, or in the free colliders' list
  std::uint64_t order = 0;       // when it was enabled: contacts are reported in this order
  // The body it moves with, kept while it is listed, and its slot in the list of those that have one.
  const Rigidbody* body = nullptr;
  std::size_t moverIndex = 0;
};

// Marks an object whose colliders look for contacts with every other collider.
// Static scenery needs none, which keeps the pair test small. Every body is
// listed while it exists, so finding a collider's body needs no type lookups;
// each listed collider keeps the body it found until its parents change.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;
};

class Physics {
 public:
  // Finds contacts that began this frame and reports them. Colliders in a
  // sleeping region, or set aside by theirs, are left out.
  static void Step();
  static void Reset();

 private:
  friend class BoxCollider;
  friend class Region;
  static void Add(BoxCollider* collider);
  static void Remove(BoxCollider* collider);
  static void List(BoxCollider* collider);
  static void Unlist(BoxCollider* collider);
  static void AddRegion(Region* region);
  static void RemoveRegion(Region* region);
  static void RegionSleeps(Region* region, bool sleep);
  static void SetAside(const Region* region, BoxCollider* collider, bool aside);
  // The list that holds a listed collider.
  static std::vector<BoxCollider*>& ListOf(const BoxCollider& collider);
  // Into the list of the region now above it, when that changed.
  static void Refile(BoxCollider* collider);
  // Looks up the body the collider moves with, and lists it among the movers when it has one.
  static void FileBody(BoxCollider* collider);
  static void UnfileBody(BoxCollider* collider);
  static void Report(BoxCollider& self, BoxCollider& other, bool enter);
};

}  // namespace vel
