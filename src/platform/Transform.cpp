/*
 * Links transforms into a tree and converts between stored local values and world values. World
 * reads climb the parent chain on each call and cache nothing, so a changed ancestor shows at the
 * next read and the cost grows with depth. World setters take the parent's part out and store only
 * local values. A parent change is checked, relinked, then reported to the owning object.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace vel {

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // A destroyed object is freed at the end of the frame: joining one to a
  // live tree either way would leave a dangling link. Detaching stays allowed.
  if (newParent && (owner.IsDestroyed() || newParent->owner.IsDestroyed())) return;
  // Liveness and scene both depend on the parent chain, so they are read before the relink;
  // afterwards they would describe the new tree.
  const bool wasLive = World::IsLive(owner);
  Scene* oldScene = owner.GetScene();
  if (worldPositionStays) {
    ReparentInPlace(newParent);
  } else {
    Reparent(newParent);
  }
  owner.HierarchyChanged(wasLive, oldScene);
}

void Transform::ReparentInPlace(Transform* newParent) {
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();
  // The world values above must be read before this, while the old parent still applies; the
  // setters below work against the new one.
  Reparent(newParent);
  SetPosition(worldPos);
  SetRotation(worldRot);
  const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
  // Dividing by the magnitude, kept at 1e-6 or more, avoids a division by zero, and the sign is
  // put back after: world scale 6 under a parent of -2 gives -3.
  localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
}

void Transform::Reparent(Transform* newParent) {
  if (parent) {
    // A lane's cars leave oldest first, near the front of its list: the
    // search stops there, and the rest move down in one go.
    std::vector<Transform*>& siblings = parent->children;
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at != siblings.end()) siblings.erase(at);
  }
  parent = newParent;
  if (parent) parent->children.push_back(this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as its own child.
  for (const Transform* t = this; t; t = t->parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
  m *= glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
  // Its own rotation and scale don't move its origin, so only the parent's matrix is needed.
  return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Transform::SetRotation(const glm::quat& world) {
  localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

glm::vec3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // Inverse of EulerToQuat (y * x * z), angles wrapped into [0, 360).
  const glm::mat3 m = glm::mat3_cast(q);
  // This element is -sin(x); rounding can push it just past 1, where asin gives NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.999999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same axis, so y takes the whole turn:
    // (90, 30, 10) reads back as (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    if (deg[i] < 0.0f) deg[i] += 360.0f;
    // A tiny negative angle lands just under 360 after the wrap: -0.0001 becomes about 359.9999,
    // then 0.
    if (deg[i] >= 359.9995f) deg[i] = 0.0f;
  }
  return deg;
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = EulerToQuat(degrees); }
glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }

}  // namespace vel
