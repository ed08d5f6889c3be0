#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace vel {

// What a voice was asked to do, with the recorder's clock at that moment.
struct AudioRecord {
  enum class Kind { PLAY, PAUSE, RESUME, STOP };
  Kind kind;
  std::string voice;
  double time = 0;
  float pitch = 1;
  float gain = 1;
  double delay = 0;
};

// A silent backend that plays nothing but keeps the books: every request is
// recorded, and each voice follows its clip's length, pitch and looping on the
// recorder's clock, so "is it still playing" has the answer a sound card gives.
class RecordingAudioBackend : public AudioBackend {
 public:
  // Without keepRecords it only follows the voices: a stand-in for a missing
  // sound card that may run for hours.
  explicit RecordingAudioBackend(bool keepRecords = true) : keepRecords(keepRecords) {}
  ~RecordingAudioBackend() override;
  RecordingAudioBackend(const RecordingAudioBackend&) = delete;
  RecordingAudioBackend& operator=(const RecordingAudioBackend&) = delete;

  std::unique_ptr<AudioVoice> CreateVoice(std::string name) override;
  void Advance(double realSeconds) override;

  double Now() const { return now; }
  const std::vector<AudioRecord>& Records() const { return records; }
  // The plays of one voice, or of all voices when voice is empty.
  std::vector<AudioRecord> Plays(const std::string& voice = {}) const;
  void ClearRecords() { records.clear(); }
  // Voices handed out and not yet let go.
  std::size_t VoiceCount() const { return voices.size(); }
  // Names of the voices sounding now (not those still waiting out a delay).
  std::vector<std::string> Sounding() const;

  // From now on every Advance also mixes what the voices play, at their gain
  // and pitch, into mono samples at sampleRate: the game's sound, offline.
  void MixOffline(int sampleRate);
  // The samples mixed since the last call.
  std::vector<float> TakeMix();

 private:
  class Voice;
  friend class Voice;
  void Record(AudioRecord::Kind kind, const Voice& voice, double delay = 0);

  bool keepRecords;
  double now = 0;
  int mixRate = 0;  // 0: not mixing
  std::int64_t mixedSamples = 0;
  std::vector<float> mix;
  std::vector<AudioRecord> records;
  std::vector<Voice*> voices;
};

}  // namespace vel
