#pragma once
#include <array>
#include <string>

#include <glm/vec2.hpp>

#include "framework/GenericSingleton.h"
#include "platform/Event.h"
#include "services/RunClipMaker.h"

namespace vel {

// Screen recording. Record marks the moment of the run being played, Stop
// (or the run's end) has the marked stretch made into a clip from the run's
// replay, in the background, in Vellorin/ of the player's videos folder; the
// clip's place is announced when it is done. The support check answers yes
// when the program gave a clip maker that can encode. Live streaming and the
// face camera are not supported: their operations do nothing.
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
  // The clip is written: its path. Or it could not be: why.
  static inline Event<const std::string&> OnScreenRecordingSaved;
  static inline Event<const std::string&> OnScreenRecordingFailed;
  static inline Event<> OnLivestreamStarted;
  static inline Event<> OnLivestreamEnded;

  std::array<bool, 3> managerStates{};
  bool screenRecordingSupported = false;

  void CheckScreenRecordingSupport();
  bool IsScreenRecordingEnabled();
  bool IsLivestreamingEnabled() const { return false; }
  bool IsRecording() const { return recording; }
  bool IsLivestreaming() const { return false; }
  bool IsRecordingOrLivestreaming() const { return recording; }
  // A clip is being made of the last recording.
  bool IsSavingClip() const { return savingClip; }
  void StartRecording();
  void StopRecording();
  void Stop() { StopRecording(); }
  void StartLivestream() {}
  void StopLivestream() {}
  void SetFaceCameraFrame() {}
  glm::vec2 GetBroadcastControllerPosition() const;
  // The games service offers no capture overlay here, so there is nothing to open.
  void ShowOverlay() {}

  // The program's clip maker; null takes it away. It must outlive its use.
  static void UseClipMaker(RunClipMaker* maker) { clipMaker = maker; }
  // Where clips go: Vellorin/ in the videos folder, else Videos/Vellorin/ in the data folder.
  static std::string ClipFolder();

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  // Ends a recording whose run is over and hears when its clip is done.
  void Update() override;

 private:
  void SaveClip(RunMark to);
  static inline RunClipMaker* clipMaker = nullptr;
  bool recording = false;
  bool savingClip = false;
  RunMark recordingFrom;
  std::string clipPath;
};

}  // namespace vel
