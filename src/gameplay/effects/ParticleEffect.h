#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/Component.h"

namespace vel {

class MeshRenderer;
class SceneObject;
class Transform;

// A burst of parts (smoke puffs, water drops) that fly out from where they
// were built, swell and fade over `duration` seconds of game time. It plays
// each time its object is enabled; Clear hides every part at once.
class ParticleEffect : public Component {
 public:
  float duration = 1.0f;
  float spread = 1.5f;  // extra distance each part travels along its own direction
  float rise = 0.8f;    // extra upward travel
  float growth = 1.8f;  // scale reached at the end, relative to the built scale

  // Takes the parts as built: their rest places give the directions of flight.
  void SetParticles(const std::vector<SceneObject*>& parts);
  void Play();
  void Clear();
  bool IsPlaying() const { return playing; }

 protected:
  void OnEnable() override { Play(); }
  void LateUpdate() override;

 private:
  struct Particle {
    Transform* transform;
    MeshRenderer* renderer;  // may be null
    glm::vec3 restPosition;
    glm::vec3 restScale;
    glm::vec3 heading;
    float restAlpha;
  };
  void Pose(Particle& p, float eased, float fade);
  std::vector<Particle> particles;
  float age = 0;
  bool playing = false;
};

}  // namespace vel
