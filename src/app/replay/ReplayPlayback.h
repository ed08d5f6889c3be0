#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/replay/Replay.h"
#include "platform/DeviceWrapper.h"

namespace vel {

// Stands between the engine and a device and plays a replay into the game.
// It first lets the game start up at fixed 1/60 s steps, with the presses the
// driver asks for; from Begin on, each frame takes the replay's real seconds
// and input, the engine's clocks start where the run's did, the random source
// is set back to the run's when its street is built, a script's changes are
// made again before their frames, and every state check is compared. The device's own input is dropped, but
// for quitting.
class ReplayPlayback : public DeviceWrapper {
 public:
  static constexpr double BOOT_FRAME_SECONDS = 1.0 / 60.0;

  ReplayPlayback(Device& device, const Replay& replay);
  ~ReplayPlayback() override;
  ReplayPlayback(const ReplayPlayback&) = delete;
  ReplayPlayback& operator=(const ReplayPlayback&) = delete;

  // A tap at a point of the screen during start-up, down and up in the next frame.
  void Tap(glm::vec2 position);
  // Any other event for the next start-up frame.
  void Push(const InputEvent& event) { pending.push_back(event); }
  // The next frame is the replay's first, with a tap at playPoint as its Play press.
  void Begin(glm::vec2 playPoint);
  bool Begun() const { return begun; }
  // Every frame of the replay has been played.
  bool Done() const { return begun && frame >= total; }
  // The replay's frame being played, or last played.
  std::uint64_t Frame() const { return frame == 0 ? 0 : frame - 1; }
  std::uint64_t TotalFrames() const { return total; }
  // Why the play no longer follows the replay; empty while it does.
  const std::string& Failure() const { return failure; }
  bool QuitAsked() const { return quitAsked; }

  void PollEvents(std::vector<InputEvent>& events) override;
  double FrameSeconds() override;
  AudioBackend* Audio() override { return audio ? audio : device.Audio(); }
  // Where the game's sounds go instead of the device's (a clip's mixer).
  void UseAudio(AudioBackend* backend) { audio = backend; }
  // Who hears the device's own input once the replay has begun: the game never does.
  void ListenToViewer(std::function<void(const InputEvent&)> listener) { viewer = std::move(listener); }
  // Two of the replay's frames to each one waited for and drawn, or back to one.
  void PlayFast(bool fast) { playsFast = fast; }
  bool PlaysFast() const { return playsFast; }

  void WaitForNextFrame() override;
  void Render() override;
  void EndFrame() override;

 private:
  // At twice the speed, every other frame of the replay is played unseen: nobody waits for it or sees it
  // drawn.
  bool Unseen(std::uint64_t replayFrame) const { return playsFast && begun && replayFrame % 2 == 1; }
  void MakeRecordedChanges();
  void StartClocks();
  void MoveClock(double seconds);
  void AddRecordedEvents(const ReplayFrames& run, std::vector<InputEvent>& events) const;
  void OnRunStarting();
  void OnEndOfFrame();
  void Fail(std::string why);

  const Replay& replay;
  std::vector<InputEvent> pending;
  std::vector<InputEvent> deviceEvents;
  bool begun = false;
  std::uint64_t total = 0;
  std::uint64_t frame = 0;  // frames of the replay begun so far
  std::size_t run = 0;      // where frame stands in the replay's runs
  std::uint32_t intoRun = 0;
  std::size_t nextCheck = 0;
  std::size_t nextMark = 0;
  std::size_t nextChange = 0;
  double utcSeconds = 0;
  std::string failure;
  bool quitAsked = false;
  AudioBackend* audio = nullptr;
  std::function<void(const InputEvent&)> viewer;
  bool playsFast = false;
};

}  // namespace vel
