/*
 * Checks that an effect object switches itself off once its duration of scaled game time has
 * passed, and that its parts are picked, moved, faded and put back as it plays. The fixture builds
 * one inactive object with a ParticleEffect and an FXAutodisable that is handed that effect; each
 * test then switches the object on and steps frames. A duration of 0.5 s at 60 frames a second
 * puts the switch-off at about frame 30.
 */
#include "gameplay/effects/FXAutodisable.h"

#include <gtest/gtest.h>

#include "../../platform/FrameFixture.h"
#include "gameplay/effects/ParticleEffect.h"
#include "platform/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/QualitySettings.h"

namespace vel {
namespace {

constexpr int FPS = 60;

class FXAutodisableTest : public test::FrameFixture {
 protected:
  // A burst of three parts, built switched off like the scene builds it.
  void SetUp() override {
    FrameFixture::SetUp();
    fx = &SceneObject::Create("Smoke");
    fx->SetActive(false);
    for (glm::vec3 at : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, -2)}) {
      SceneObject& part = SceneObject::Create("Puff", &fx->transform);
      part.transform.localPosition = at;
      part.AddComponent<MeshRenderer>();
      parts.push_back(&part);
    }
    effect = &fx->AddComponent<ParticleEffect>();
    effect->duration = 0.5f;
    effect->SetParticles(parts);
    fx->AddComponent<FXAutodisable>(effect);
  }

  SceneObject* fx = nullptr;
  ParticleEffect* effect = nullptr;
  std::vector<SceneObject*> parts;
};

TEST_F(FXAutodisableTest, SwitchesItselfOffOnceTheEffectHasPlayed) {
  fx->SetActive(true);
  EXPECT_TRUE(effect->IsPlaying());
  // 28 frames stay just short of the 30 that 0.5 s takes; three more make 31, just past it.
  Step(FPS / 2 - 2);
  EXPECT_TRUE(fx->ActiveSelf());
  Step(3);
  EXPECT_FALSE(fx->ActiveSelf());
  EXPECT_FALSE(effect->IsPlaying());
  for (SceneObject* part : parts) EXPECT_FALSE(part->ActiveSelf()) << "particles cleared";
}

TEST_F(FXAutodisableTest, APauseHoldsTheEffectOnScreen) {
  fx->SetActive(true);
  Time::timeScale = 0;
  // On a running clock these 120 frames would be four durations; the wait may only end in the 31
  // frames after time runs again.
  Step(FPS * 2);
  EXPECT_TRUE(fx->ActiveSelf());
  Time::timeScale = 1;
  Step(FPS / 2 + 1);
  EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(FXAutodisableTest, TheFirstEnablingStillSwitchesOffAnEffectEnabledAgain) {
  fx->SetActive(true);
  Step(FPS / 4);
  // Switching off does not cancel the wait begun at frame 0, so the object goes off by frame 31,
  // only 16 frames after the second enabling. The second wait runs to about frame 45, so frame 33
  // still finds the object on.
  fx->SetActive(false);
  fx->SetActive(true);
  Step(FPS / 4 + 1);
  EXPECT_FALSE(fx->ActiveSelf()) << "duration after the first enabling";
  fx->SetActive(true);
  Step(2);
  EXPECT_TRUE(fx->ActiveSelf()) << "the second wait has not ended yet";
}

TEST_F(FXAutodisableTest, TheLowestQualityLevelPlaysFewerParts) {
  QualitySettings::SetQualityLevel(0);
  fx->SetActive(true);
  EXPECT_TRUE(parts[0]->ActiveSelf());
  EXPECT_TRUE(parts[1]->ActiveSelf());
  EXPECT_FALSE(parts[2]->ActiveSelf()) << "half of each four shows";
  fx->SetActive(false);
  QualitySettings::Reset();
  fx->SetActive(true);
  for (SceneObject* part : parts) EXPECT_TRUE(part->ActiveSelf()) << "the top level plays them all";
}

TEST_F(FXAutodisableTest, StaysOnWhenNotAutoDisabling) {
  fx->GetComponent<FXAutodisable>()->autoDisable = false;
  fx->SetActive(true);
  Step(FPS * 2);
  EXPECT_TRUE(fx->ActiveSelf());
}

TEST_F(FXAutodisableTest, PartsFlyOutwardsAndFade) {
  fx->SetActive(true);
  Step(FPS / 4);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_GT(glm::length(parts[i]->transform.localPosition), 1.0f) << i;
    EXPECT_LT(parts[i]->GetComponent<MeshRenderer>()->tint.a, 1.0f) << i;
  }
  fx->SetActive(false);
  // No frame runs before the check, so the switching itself must restore the place.
  fx->SetActive(true);
  EXPECT_EQ(glm::vec3(1, 0, 0), parts[0]->transform.localPosition) << "a replay starts from the built places";
}

}  // namespace
}  // namespace vel
