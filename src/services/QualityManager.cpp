/*
 * Starts at the highest quality level and, while frames come too slowly, steps down one level at a
 * time until one is accepted. Init builds the level table. The storage event then either applies a
 * forced or saved level and switches the component off, or sets the top level and leaves the
 * component on for StartAutomaticQualityCheck. From there Update collects frame rates, Analyse
 * judges them, and StepDown starts a routine that applies the next level and measures again. These
 * steps share currentQualityLevelIndex, which must stay a valid index into qualityLevels.
 */
#include "services/QualityManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "config/GameConfig.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/render/QualitySettings.h"

namespace vel {

void QualityManager::Init() {
  qualityLevels.clear();
  const auto& names = QualitySettings::Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Only the lowest level renders at a reduced scale. With three names the scales are 0.75, 1
    // and 1, and the starting index below is 2.
    qualityLevels.emplace_back(static_cast<int>(i), names[i], i == 0 ? 0.75f : 1.0f);
  }
  currentQualityLevelIndex = static_cast<int>(qualityLevels.size()) - 1;
  Application::targetFrameRate = GameConfig::QUALITY_FPS_TARGET;
  initialized = true;
}

void QualityManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { OnStorageManagerInitialized(); });
}

void QualityManager::OnDisable() { StorageManager::OnStorageManagerInitialized.Remove(this); }

void QualityManager::OnStorageManagerInitialized() {
  const int last = static_cast<int>(qualityLevels.size()) - 1;
  if (levelForThisRun) {
    qualityLevelDetermined = true;
    SetQualityLevel(std::clamp(*levelForThisRun, 0, last), false, true);
    return;
  }
  StorageManager& store = StorageManager::Instance();
  if (store.Has(save_keys::QUALITY_LEVEL)) {
    qualityLevelDetermined = true;
    // A stored level this build does not have falls back to the nearest one.
    SetQualityLevel(std::clamp(store.LoadInt(save_keys::QUALITY_LEVEL), 0, last), false, true);
  } else {
    SetDefaultQualityLevel();
  }
}

void QualityManager::ApplyLevel(const QualityLevel& level) {
  QualitySettings::SetResolutionScale(level.screenScale);
  QualitySettings::SetQualityLevel(level.index);
}

// Does not clamp: callers pass an index inside the table. The index is set first because
// CurrentQualityLevel reads it, and listeners hear of the change only after it has been applied.
void QualityManager::SetQualityLevel(int level, bool saveValue, bool disable) {
  currentQualityLevelIndex = level;
  if (saveValue) StorageManager::Instance().SaveInt(save_keys::QUALITY_LEVEL, level);
  ApplyLevel(CurrentQualityLevel());
  OnQualityLevelUpdated.Raise();
  if (disable) SetEnabled(false);
}

void QualityManager::SetDefaultQualityLevel() {
  qualityLevelDetermined = false;
  SetQualityLevel(static_cast<int>(qualityLevels.size()) - 1, false, false);
}

void QualityManager::StartAutomaticQualityCheck() {
  fpsValues.emplace();
  fpsValues->fill(0);
  fpsValueIndex = 0;
  calculatingFps = true;
}

void QualityManager::Update() {
  // A frame with no elapsed time is skipped, as it would divide by zero below.
  if (!calculatingFps || Time::deltaTime <= 0) return;
  timeleft -= Time::deltaTime;
  accum += Time::timeScale / Time::deltaTime;
  ++frames;
  // A sample closes once 0.1 s has been used up. At time scale 1, frames of 0.03 s add 33.3 each,
  // the fourth one closes the sample, and 33 is stored.
  if (timeleft > 0) return;
  (*fpsValues)[static_cast<std::size_t>(fpsValueIndex)] =
      static_cast<int>(std::lround(accum / static_cast<float>(frames)));
  timeleft = FPS_UPDATE_INTERVAL;
  accum = 0;
  frames = 0;
  if (++fpsValueIndex < MAX_FPS_VALUES) return;
  // Sampling stops before the verdict, because Analyse discards the array that Update writes to;
  // TryLowerLevel turns it on again with a fresh one.
  calculatingFps = false;
  Analyse(*fpsValues);
}

void QualityManager::Analyse(const std::array<int, MAX_FPS_VALUES>& samples) {
  // Integer division drops the fraction: a sum of 824 over 15 samples counts as 54, not 55.
  const int mean = std::accumulate(samples.begin(), samples.end(), 0) / MAX_FPS_VALUES;
  if (mean >= GameConfig::QUALITY_FPS_MIN_LIMIT) {
    SetQualityLevel(currentQualityLevelIndex, true, true);
  } else {
    StepDown();
  }
  // Must stay last, since samples may refer to this very array.
  fpsValues.reset();
}

void QualityManager::StepDown() {
  if (currentQualityLevelIndex > 0) {
    OnQualityIndicatorShown.Raise(true);
    // Only the index moves here; the routine applies the level after its first wait, and nothing
    // is saved until a level is accepted.
    --currentQualityLevelIndex;
    StartRoutine(TryLowerLevel());
  } else {
    OnQualityIndicatorShown.Raise(false);
    // Nothing lower is left, so level 0 is accepted and saved even though it missed the limit.
    SetQualityLevel(0, true, true);
  }
}

Routine QualityManager::TryLowerLevel() {
  co_await WaitSeconds{0.2};
  ApplyLevel(CurrentQualityLevel());
  // Lets the new level settle, so that the frames around the switch stay out of the next samples.
  co_await WaitSeconds{0.5};
  OnQualityIndicatorShown.Raise(false);
  StartAutomaticQualityCheck();
}

}  // namespace vel
