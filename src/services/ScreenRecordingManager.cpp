/*
 * Records by remembering two moments of a run and handing the stretch between them to the clip
 * maker. StartRecording keeps the first mark, StopRecording finds the second, and SaveClip names
 * the file and starts the work, whose result Update polls for. The flags recording and savingClip
 * allow one recording or one clip at a time, and each attempt that stops ends in a saved or a
 * failed event.
 */
#include "services/ScreenRecordingManager.h"

#include <ctime>

#include "framework/HelperManager.h"
#include "framework/StartupEvents.h"
#include "platform/Input.h"
#include "platform/files/Files.h"
#include "platform/os/UserFolders.h"
#include "services/SocialManager.h"

namespace vel {

void ScreenRecordingManager::Init() {
  managerStates = {};
  initialized = true;
}

void ScreenRecordingManager::OnEnable() {
  StartupEvents::OnLocalManagersInitialized.Add(this, [this] { CheckScreenRecordingSupport(); });
}

void ScreenRecordingManager::OnDisable() { StartupEvents::OnLocalManagersInitialized.Remove(this); }

void ScreenRecordingManager::CheckScreenRecordingSupport() {
  // The clip maker has to be given before this check runs, otherwise recording counts as
  // unsupported.
  screenRecordingSupported = clipMaker && clipMaker->CanMakeClips();
  (screenRecordingSupported ? OnScreenRecordingSupported : OnScreenRecordingNotSupported).Raise();
}

void ScreenRecordingManager::StartRecording() {
  if (!screenRecordingSupported || !clipMaker || recording || savingClip) return;
  const std::optional<RunMark> now = clipMaker->MarkNow();
  if (!now) return;
  recording = true;
  recordingFrom = *now;
  OnScreenRecordingStarted.Raise();
}

void ScreenRecordingManager::StopRecording() {
  if (!recording) return;
  std::optional<RunMark> to = clipMaker->MarkNow();
  // The run may have ended, or a new one begun, before the stop is noticed. If recording began in
  // run 7 and run 8 is now playing, the end of run 7 becomes the second mark.
  if (!to || to->run != recordingFrom.run) to = clipMaker->LastRunEnd();
  // Cleared before the event, so a listener that asks IsRecording already gets false.
  recording = false;
  OnScreenRecordingEnded.Raise();
  // Also refuses a stretch of no length: both marks at 12 s leave nothing to clip.
  if (!to || to->run != recordingFrom.run || to->seconds <= recordingFrom.seconds) {
    OnScreenRecordingFailed.Raise("nothing was played while recording");
    return;
  }
  SaveClip(*to);
}

void ScreenRecordingManager::SaveClip(RunMark to) {
  const std::string folder = ClipFolder();
  if (Status prepared = files::PrepareFolder(folder); !prepared.Ok()) {
    OnScreenRecordingFailed.Raise(prepared.Reason());
    return;
  }
  char name[64];
  const std::time_t now = static_cast<std::time_t>(HelperManager::UnixTimeNow());
  std::tm local{};
  localtime_r(&now, &local);
  // The name is built from local time and comes to 29 characters with a four-digit year, well
  // within the buffer.
  std::strftime(name, sizeof name, "vellorin-%Y%m%d-%H%M%S.webm", &local);
  clipPath = folder + "/" + name;
  if (const Status started = clipMaker->StartClip(recordingFrom, to, clipPath); !started.Ok()) {
    OnScreenRecordingFailed.Raise(started.Reason());
    return;
  }
  // Set only once the clip maker has accepted the job, so a failure above leaves the manager ready
  // to record again.
  savingClip = true;
}

void ScreenRecordingManager::Update() {
  if (!clipMaker) return;
  if (recording) {
    const std::optional<RunMark> now = clipMaker->MarkNow();
    if (!now || now->run != recordingFrom.run) StopRecording();
  }
  if (!savingClip) return;
  const std::optional<ClipOutcome> outcome = clipMaker->PollClip();
  if (!outcome) return;
  // Cleared before the events, so a listener may start the next recording at once.
  savingClip = false;
  if (outcome->made) {
    OnScreenRecordingSaved.Raise(clipPath);
  } else {
    OnScreenRecordingFailed.Raise(outcome->error);
  }
}

std::string ScreenRecordingManager::ClipFolder() {
  const std::string videos = VideosFolder();
  return (videos.empty() ? Application::persistentDataPath + "/Videos" : videos) + "/Vellorin";
}

// Asking is more than a read: when signed out it clears screenRecordingSupported, and
// StartRecording then refuses until CheckScreenRecordingSupport sets it again.
bool ScreenRecordingManager::IsScreenRecordingEnabled() {
  if (SocialManager::Instance().IsLoggedInToGooglePlay()) return screenRecordingSupported;
  screenRecordingSupported = false;
  return false;
}

glm::vec2 ScreenRecordingManager::GetBroadcastControllerPosition() const { return Input::TouchPosition(); }

}  // namespace vel
