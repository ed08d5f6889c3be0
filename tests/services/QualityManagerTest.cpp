/*
 * These tests boot the whole game and follow how a mean frame rate picks the quality level.
 * Samples are either handed straight to Analyse or come from a device with slow frames. Three
 * things are compared: the level QualitySettings has in force, the index the manager holds and the
 * level in storage. A level is saved only when measuring settles on it, and a later Boot on the
 * same data folder then uses it.
 */
#include "services/QualityManager.h"

#include <gtest/gtest.h>

#include <array>

#include "../support/BootedGame.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "framework/GameState.h"
#include "platform/render/QualitySettings.h"

namespace vel {
namespace {

using Samples = std::array<int, QualityManager::MAX_FPS_VALUES>;

Samples Filled(int value) {
  Samples samples;
  samples.fill(value);
  return samples;
}

class QualityTest : public test::BootedGame {
 protected:
  static QualityManager& Quality() { return QualityManager::Instance(); }
  // Level 0 is a real level, so whether one was saved has to be asked separately from its value.
  static bool Stored() { return StorageManager::Instance().Has(save_keys::QUALITY_LEVEL); }
  static int StoredLevel() { return StorageManager::Instance().LoadInt(save_keys::QUALITY_LEVEL); }
};

TEST_F(QualityTest, AFirstStartRunsAtTheTopLevelUndetermined) {
  Boot();
  EXPECT_FALSE(Quality().qualityLevelDetermined);
  EXPECT_EQ(2, QualitySettings::GetQualityLevel());
  EXPECT_EQ(1.0f, QualitySettings::ResolutionScale());
  EXPECT_TRUE(Quality().Enabled());
  EXPECT_FALSE(Stored());
  EXPECT_EQ(0.75f, Quality().qualityLevels[0].screenScale);
}

TEST_F(QualityTest, AMeanOf55OrMoreKeepsTheLevelAndBelowStepsDown) {
  Boot();
  Samples mostly60 = Filled(60);
  // With fifteen samples the sum is 14 * 60 + 54 = 894, a mean of 59.6 or 59 in whole numbers, so
  // one slow sample does not cost a level.
  mostly60.back() = 54;
  Quality().Analyse(mostly60);
  EXPECT_EQ(2, StoredLevel()) << "a mean of 59 keeps and saves the level";
  EXPECT_FALSE(Quality().Enabled());
  EXPECT_FALSE(Quality().qualityLevelDetermined) << "determined only from the next start";

  Boot();
  EXPECT_TRUE(Quality().qualityLevelDetermined);
  EXPECT_FALSE(Quality().Enabled());
  EXPECT_EQ(2, QualitySettings::GetQualityLevel());
}

TEST_F(QualityTest, FifteenSamplesOf54StepDownToTheLowestAndSaveIt) {
  int indicatorShown = 0;
  QualityManager::OnQualityIndicatorShown.Add(this, [&](bool shown) { indicatorShown += shown ? 1 : 0; });
  Boot();
  // From the top level 2, two slow measurements lead to 1 and then 0. Neither is saved, because a
  // lower level is on trial until it has been measured itself.
  for (int expected : {1, 0}) {
    Quality().StartAutomaticQualityCheck();
    Quality().Analyse(Filled(54));
    EXPECT_EQ(expected, Quality().currentQualityLevelIndex);
    EXPECT_FALSE(Stored());
    Frames(60);  // the trial: the lower level is put in force and measured again
    EXPECT_EQ(expected, QualitySettings::GetQualityLevel());
    EXPECT_TRUE(Quality().calculatingFps);
  }
  EXPECT_EQ(0.75f, QualitySettings::ResolutionScale());
  // Nothing lies below level 0, so the same slow samples now settle the matter: 0 is saved and the
  // manager switches itself off.
  Quality().Analyse(Filled(54));
  EXPECT_EQ(0, StoredLevel());
  EXPECT_FALSE(Quality().Enabled());
  // Shown once for each step down, and not again for the final verdict at level 0.
  EXPECT_EQ(2, indicatorShown);
  QualityManager::OnQualityIndicatorShown.Remove(this);
}

// A level asked for on the command line is for that run only: the saved one
// is neither used nor changed, and no game measures.
TEST_F(QualityTest, ALevelHeldForTheRunIsNotMeasuredNorSaved) {
  // Must be set before Boot, which passes it to the new device.
  stepSeconds = 1.0 / 50.0;  // slow enough that a measurement would step down
  GameSettings held;
  held.qualityLevel = 0;
  Boot(held);
  EXPECT_EQ(0, QualitySettings::GetQualityLevel());
  EXPECT_EQ(0.75f, QualitySettings::ResolutionScale());
  EXPECT_FALSE(Quality().Enabled());
  UIManager::Instance().MainMenuPlayClicked();
  ASSERT_TRUE(RunUntil([] { return GameState::Current() == GAMESTATE::PLAYING; }, 10));
  Frames(120);
  EXPECT_FALSE(Quality().calculatingFps);
  EXPECT_FALSE(Stored()) << "a first start with a held level leaves the level undetermined";

  Boot();
  // Saves level 2, so that the held level 1 below differs from the stored one and any overwriting
  // would show.
  Quality().Analyse(Filled(60));
  ASSERT_EQ(2, StoredLevel());
  held.qualityLevel = 1;
  Boot(held);
  EXPECT_EQ(1, QualitySettings::GetQualityLevel());
  EXPECT_EQ(2, StoredLevel()) << "the saved level is left as it was";
  Boot();
  EXPECT_EQ(2, QualitySettings::GetQualityLevel()) << "without the flag the saved level is back";
}

TEST_F(QualityTest, TheFirstRunMeasuresRealFrameTimes) {
  stepSeconds = 1.0 / 50.0;  // a machine that draws 50 frames a second
  Boot();
  UIManager::Instance().MainMenuPlayClicked();
  ASSERT_TRUE(RunUntil([] { return GameState::Current() == GAMESTATE::PLAYING; }, 10));
  EXPECT_TRUE(Quality().calculatingFps);
  // RunUntil counts 60 frames to a second, so 3 allows 180 frames, which at this step are 3.6
  // seconds of game time.
  ASSERT_TRUE(RunUntil([] { return QualitySettings::GetQualityLevel() == 1; }, 3));
  EXPECT_FALSE(Stored());
}

}  // namespace
}  // namespace vel
