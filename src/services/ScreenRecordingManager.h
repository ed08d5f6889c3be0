#pragma once
#include <array>

#include <glm/vec2.hpp>

#include "framework/GenericSingleton.h"
#include "platform/Event.h"

namespace vel {

// Screen recording and live streaming. This platform has no recording back
// end: every support check answers "not supported", the recording operations
// do nothing and the screen-record button stays hidden.
class ScreenRecordingManager : public GenericSingleton<ScreenRecordingManager> {
 public:
  enum class MANAGER_STATE : int {
    NONE = 0,
    REQUESTING_MICROPHONE_PERMISSION = 1,
    REQUESTING_CAMERA_PERMISSION = 2
  };

  static inline Event<> OnScreenRecordingNotSupported;
  static inline Event<> OnScreenRecordingSupported;
  static inline Event<> OnHardwarePermissionsUpdated;
  static inline Event<> OnScreenRecordingStarted;
  static inline Event<> OnScreenRecordingEnded;
  static inline Event<> OnScreenRecordingPreviewClosed;
  static inline Event<> OnLivestreamStarted;
  static inline Event<> OnLivestreamEnded;

  std::array<bool, 3> managerStates{};
  bool screenRecordingSupported = false;

  void CheckScreenRecordingSupport();
  bool IsScreenRecordingEnabled();
  bool IsLivestreamingEnabled() const { return false; }
  bool IsRecording() const { return false; }
  bool IsLivestreaming() const { return false; }
  bool IsRecordingOrLivestreaming() const { return false; }
  void StartRecording() {}
  void StopRecording() {}
  void Stop() {}
  void StartLivestream() {}
  void StopLivestream() {}
  void SetFaceCameraFrame() {}
  glm::vec2 GetBroadcastControllerPosition() const;
  // The games service offers no capture overlay here, so there is nothing to open.
  void ShowOverlay() {}

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vel
