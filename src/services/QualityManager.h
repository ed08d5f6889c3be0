#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/GenericSingleton.h"
#include "platform/Event.h"
#include "platform/Routine.h"

namespace vel {

struct QualityLevel {
  QualityLevel(int index, std::string name, float scale)
      : index(index), name(std::move(name)), screenScale(scale) {}
  int index = 0;
  std::string name;
  float screenScale = 1.0f;
};

// Picks the quality level the machine sustains: the first games measure the
// frame rate and step the level down until it holds 55 frames a second; the
// level found is saved and applied at every later start.
class QualityManager : public GenericSingleton<QualityManager> {
 public:
  static constexpr int MAX_FPS_VALUES = 15;
  static constexpr float FPS_UPDATE_INTERVAL = 0.1f;
  static inline Event<> OnQualityLevelUpdated;
  // Shown while a lower level is tried; the HUD listens.
  static inline Event<bool> OnQualityIndicatorShown;
  // Set before start-up: this level is applied instead of the saved one, and
  // nothing is measured or saved.
  static inline std::optional<int> levelForThisRun;

  std::vector<QualityLevel> qualityLevels;
  int currentQualityLevelIndex = 0;
  bool qualityLevelDetermined = false;
  bool calculatingFps = false;

  const QualityLevel& CurrentQualityLevel() const {
    return qualityLevels[static_cast<std::size_t>(currentQualityLevelIndex)];
  }
  void SetQualityLevel(int level, bool saveValue, bool disable);
  void SetDefaultQualityLevel();
  void StartAutomaticQualityCheck();
  // Ends a measurement with these samples; the frame sampling calls it.
  void Analyse(const std::array<int, MAX_FPS_VALUES>& samples);

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnStorageManagerInitialized();
  void StepDown();
  void ApplyLevel(const QualityLevel& level);
  Routine TryLowerLevel();
  std::optional<std::array<int, MAX_FPS_VALUES>> fpsValues;
  int fpsValueIndex = 0;
  float accum = 0;
  int frames = 0;
  float timeleft = 0;
};

}  // namespace vel
