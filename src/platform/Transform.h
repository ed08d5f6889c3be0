#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace vel {

class SceneObject;

// Position, rotation and scale relative to a parent. World values are computed
// on demand from the parent chain; the local fields are the stored truth.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  SceneObject& Object() const { return owner; }
  Transform* Parent() const { return parent; }
  const std::vector<Transform*>& Children() const { return children; }
  // Room for count children, so that a group whose children come and go in play allocates nothing.
  void ReserveChildren(std::size_t count) { children.reserve(count); }

  // With worldPositionStays the object keeps where it is in the world and its
  // local values are recomputed against the new parent.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& ancestor) const;

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorld() const;
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 LossyScale() const;

  // Euler angles in degrees, applied in the order z, x, y like a typical engine.
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 Forward() const;
  glm::vec3 Up() const;
  glm::vec3 Right() const;

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& rotation);

 private:
  friend class SceneObject;
  friend class World;
  // Moves this between the parents' lists, keeping the order of the others.
  void Reparent(Transform* newParent);
  // The same, with its local values worked out again so that it stays where it is in the world.
  void ReparentInPlace(Transform* newParent);
  SceneObject& owner;
  Transform* parent = nullptr;
  std::vector<Transform*> children;
};

}  // namespace vel
