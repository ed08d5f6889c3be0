#include "ui/Confetti.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Canvas.h"
#include "services/MotionPreference.h"

namespace vel {

namespace {
// How far a piece swings to either side of its own column.
constexpr float SWAY = 40.0f;
constexpr float MAX_SPIN = 360.0f;  // degrees per second
}  // namespace

void Confetti::Launch(std::size_t index, float height, bool anywhere) {
  RectTransform& piece = *pieces[index];
  const CanvasRect area = piece.ParentRect();
  Motion& m = motions[index];
  m.speed = fallSpeed * Random::Range(0.7f, 1.3f);
  m.spin = Random::Range(-MAX_SPIN, MAX_SPIN);
  // About one full turn in radians, so the pieces do not swing in step.
  m.swayPhase = Random::Range(0.0f, 6.28f);
  m.x = Random::Range(-0.5f, 0.5f) * area.width;
  // Positions count from the middle: an area 1920 high gives 960 + 40 = 1000, just out of sight.
  // With anywhere set, a piece starts between 1000 and 1000 + height.
  const float top = area.height * 0.5f + 40.0f;
  piece.anchoredPosition = {m.x, anywhere ? top + Random::Range(0.0f, height) : top};
}

void Confetti::OnEnable() {
  motions.assign(pieces.size(), {});
  const CanvasRect area = pieces.empty() ? CanvasRect{} : pieces.front()->ParentRect();
  // The first shower starts spread out above the screen, so it arrives as a
  // shower, not a line. Pieces a lower quality level or reduced motion leaves
  // out still fly unseen, so the random draws depend on neither.
  const LevelDrawing drawing = QualitySettings::Drawing();
  const bool still = MotionPreference::Reduced();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Launch(i, area.height, true);
    pieces[i]->Object().SetActive(drawing.ShowsParticle(i) && !still);
  }
}

void Confetti::Update() {
  const float dt = Time::deltaTime;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    RectTransform& piece = *pieces[i];
    Motion& m = motions[i];
    m.swayPhase += dt * 3.0f;
    piece.anchoredPosition.y -= m.speed * dt;
    // Computed afresh from the fixed column m.x, so the swing does not drift sideways over time.
    piece.anchoredPosition.x = m.x + std::sin(m.swayPhase) * SWAY;
    piece.GetTransform().localRotation =
        piece.GetTransform().localRotation * Transform::EulerToQuat({0, 0, m.spin * dt});
    // The mirror of the launch line, -1000 in the same example; the piece comes back exactly at
    // the top line, with a new column and speed.
    if (piece.anchoredPosition.y < -piece.ParentRect().height * 0.5f - 40.0f) Launch(i, 0, false);
  }
}

}  // namespace vel
