#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "config/Enums.h"
#include "framework/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

enum class Vibration : int {
  Selection = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Error = 6
};

// The game's contact with the device: screen metrics, the back button, trips
// to the background, quitting and a few device questions.
class HardwareManager : public GenericSingleton<HardwareManager> {
 public:
  static inline int ScreenWidth = 0;
  static inline int ScreenHalfWidth = 0;
  static inline int ScreenHeight = 0;
  static inline int ScreenHalfHeight = 0;
  static inline glm::vec4 ScreenSafeArea{0.0f};

  static inline Event<> OnDeviceBackButtonClicked;
  static inline Event<> OnGameWentToBackground;
  static inline Event<> OnGameCameToForeground;
  static inline Event<> OnGameQuit;

  static ORIENTATION GetOrientation();
  static int GetAndroidSDKVersion() { return 0; }
  static bool IsGooglePlayServicesAvailable() { return true; }
  // Empty on this platform, so saves go to the persistent data folder.
  static std::string GetAndroidInternalPath() { return {}; }
  static bool DeviceIsIphoneX() { return false; }
  // Haptics do not exist here; the request is taken and dropped.
  static void Vibrate(Vibration) {}

  static void MeasureScreen();

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace vel
