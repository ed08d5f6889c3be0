/*
 * Moves, swells and fades a set of parts from a single clock. SetParticles records their rest
 * values, Play restarts the age, and LateUpdate poses the parts until Clear hides them. Poses are
 * worked out from the rest values, so repeated plays do not add up.
 */
#include "gameplay/effects/ParticleEffect.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"

namespace vel {

void ParticleEffect::SetParticles(const std::vector<SceneObject*>& parts) {
  particles.clear();
  for (SceneObject* part : parts) {
    if (!part) continue;
    Transform& t = part->transform;
    // A part built at the origin has no direction, so its heading is zero and it just rises.
    const float length = glm::length(t.localPosition);
    MeshRenderer* renderer = part->GetComponent<MeshRenderer>();
    particles.push_back({&t, renderer, t.localPosition, t.localScale,
                         length > 0 ? t.localPosition / length : glm::vec3(0.0f),
                         renderer ? renderer->tint.a : 1.0f});
  }
}

void ParticleEffect::Pose(Particle& p, float eased, float fade) {
  p.transform->localPosition = p.restPosition + p.heading * (spread * eased) + glm::vec3(0, rise * eased, 0);
  p.transform->localScale = p.restScale * (1.0f + (growth - 1.0f) * eased);
  if (p.renderer) p.renderer->tint.a = p.restAlpha * fade;
}

void ParticleEffect::Play() {
  age = 0;
  playing = true;
  const LevelDrawing drawing = QualitySettings::Drawing();
  for (std::size_t i = 0; i < particles.size(); ++i) {
    Pose(particles[i], 0.0f, 1.0f);
    particles[i].transform->Object().SetActive(drawing.ShowsParticle(i));
  }
}

void ParticleEffect::Clear() {
  playing = false;
  for (Particle& p : particles) p.transform->Object().SetActive(false);
}

void ParticleEffect::LateUpdate() {
  if (!playing) return;
  age += Time::deltaTime;
  // A duration of zero or less ends the burst on its first update instead of dividing by it.
  const float t = duration > 0 ? std::min(age / duration, 1.0f) : 1.0f;
  // Fast at first, then slowing: t 0.5 gives eased 0.75 and a fade of 0.5, and a growth of 1.8
  // then gives scale 1.6.
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  for (Particle& p : particles) Pose(p, eased, 1.0f - t);
  if (t >= 1.0f) Clear();
}

}  // namespace vel
