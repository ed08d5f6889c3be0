#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Event.h"
#include "platform/Physics.h"

namespace vel {

class MeshRenderer;

// A box of the world that holds everything under its object, and whose
// contents may sleep while nothing near needs them: the colliders of a
// sleeping region take no part in contacts, and whoever needs what is inside
// up to date (drawing it, a script reading it) calls Look first, which the
// owner answers by bringing its contents up to now.
class Region : public Component {
 public:
  Region() = default;
  Region(glm::vec3 center, glm::vec3 size) : center(center), size(size) {}
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  // What of the box may be seen: its stretch along its object's x axis.
  struct Sight {
    float minX, maxX;
  };
  // The owner brings up to date whatever of its contents may be seen.
  std::function<void(const Sight&)> onLook;

  // For whoever reads all that is inside.
  void Look() const;
  // For the drawing: only what lies within the sight needs to show as it stands.
  void Look(const Sight& sight) const;
  // Looked at in this frame or the one before.
  bool LookedAtLately() const;
  // The owner decides: only it knows when its contents can be left alone.
  void SetSleeping(bool sleep);
  bool Sleeping() const { return sleeping; }
  // Not looked at lately: nothing sees what is inside, awake or not.
  bool Unseen() const { return !LookedAtLately(); }
  BoxCollider::Bounds WorldBounds() const;
  // Grows the box to hold another box of its object's space.
  void Encompass(glm::vec3 otherCenter, glm::vec3 otherSize);
  // What is drawn under it may reach past the box: the box, grown to hold
  // every mesh in its object's tree as it stands now, shown or hidden. The
  // renderer leaves out all that is under a region whose drawn box is out of
  // sight, so whatever moves under it must stay within this box.
  void HoldMeshes();
  // Holds a drawn box measured before, as on a row built alike.
  void HoldDrawn(const BoxCollider::Bounds& drawn);
  BoxCollider::Bounds DrawnBounds() const;  // in its object's space
  // Room for count colliders, so that a region whose contents come and go in play allocates nothing.
  void ReserveColliders(std::size_t count) {
    colliders.reserve(count);
    asideColliders.reserve(count);
  }
  // Room for count more renderers than it holds now, for the same reason.
  void ReserveMoreRenderers(std::size_t count) { renderers.reserve(renderers.size() + count); }
  // The owner's word that nothing that moves can reach one of its colliders
  // for now: contacts pass it over, as they pass over a sleeping region, until
  // it is taken back. A collider leaving the region is taken back by itself.
  void SetAside(BoxCollider& collider, bool aside);

  // Raised when a region nobody saw lately is looked at, for those that left
  // its contents alone meanwhile.
  static Event<const Region&> OnSeen;

  // The nearest live region at or above t, if any.
  static Region* Above(const Transform& t);
  // Every region whose object is live, in no particular order.
  static const std::vector<Region*>& Live();
  // The live renderers this is the nearest live region of, in no particular
  // order: a region out of sight shows none of them.
  const std::vector<MeshRenderer*>& Renderers() const { return renderers; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class MeshRenderer;
  bool sleeping = false;
  mutable long lookedAtFrame = -2;
  std::size_t liveIndex = 0;
  std::size_t awakeIndex = 0;
  bool listed = false;                  // among the live regions physics knows
  std::vector<BoxCollider*> colliders;  // enabled, in no particular order
  std::vector<BoxCollider*> asideColliders;
  std::vector<MeshRenderer*> renderers;
  glm::vec3 meshesMin{0.0f}, meshesMax{0.0f};  // around the meshes held, when there are any
  bool holdsMeshes = false;
};

}  // namespace vel
