/*
 * Plays voices against a clock that moves only in Advance, logging their calls and, if asked,
 * mixing them into a buffer. Each voice enters itself in its owner's list, and Advance hands every
 * listed voice the elapsed seconds with the newly added end of the buffer, into which they all
 * sum. MixOffline has to set a rate before any samples are made.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace vel {

class RecordingAudioBackend::Voice : public AudioVoice {
 public:
  enum class State { STOPPED, WAITING, SOUNDING };

  Voice(RecordingAudioBackend& owner, std::string name) : owner(owner), name(std::move(name)) {
    owner.voices.push_back(this);
  }
  ~Voice() override { std::erase(owner.voices, this); }

  void SetClip(std::shared_ptr<const AudioClip> newClip) override {
    // A voice that is not stopped has a clip with samples, which Advance relies on; stopping
    // before the swap keeps that true even for a null clip.
    Stop();
    clip = std::move(newClip);
  }
  void SetGain(float newGain) override { gain = newGain; }
  void SetPitch(float newPitch) override { pitch = newPitch; }
  void SetLoop(bool newLoop) override { loop = newLoop; }

  void Play(double delaySeconds) override {
    if (!clip || clip->samples.empty()) return;
    owner.Record(AudioRecord::Kind::PLAY, *this, delaySeconds);
    paused = false;
    position = 0;
    wait = delaySeconds;
    state = wait > 0 ? State::WAITING : State::SOUNDING;
  }
  void Pause() override {
    if (state == State::STOPPED || paused) return;
    paused = true;
    owner.Record(AudioRecord::Kind::PAUSE, *this);
  }
  void Resume() override {
    if (!paused) return;
    paused = false;
    owner.Record(AudioRecord::Kind::RESUME, *this);
  }
  void Stop() override {
    paused = false;
    if (state == State::STOPPED) return;
    state = State::STOPPED;
    owner.Record(AudioRecord::Kind::STOP, *this);
  }
  bool IsPlaying() const override { return state != State::STOPPED && !paused; }
  bool Sounding() const { return state == State::SOUNDING && !paused; }

  // mix holds the samples of these seconds when the backend mixes, else nothing.
  void Advance(double seconds, std::span<float> mix, int rate) {
    if (state == State::STOPPED || paused) return;
    if (state == State::WAITING) {
      wait -= seconds;
      if (wait > 0) return;
      // The overshoot is the time it has sounded: a wait of 0.1 in a stretch of 0.25 leaves 0.15
      // seconds, which at a rate of 1000 is the last 150 samples.
      seconds = -wait;
      state = State::SOUNDING;
      // It began the given seconds before the end of this stretch.
      const auto late = static_cast<std::size_t>(std::llround(seconds * rate));
      mix = mix.last(std::min(mix.size(), late));
    }
    if (!mix.empty()) MixFrom(position, mix, rate);
    // The position moves even when nothing is mixed, so clips end on time either way; at pitch 2 a
    // stretch of 0.5 passes 1 second of clip.
    position += seconds * pitch;
    const double length = clip->Duration();
    if (position < length) return;
    if (loop) {
      position = std::fmod(position, length);
    } else {
      // A clip that runs out leaves no STOP record; only Stop writes one.
      state = State::STOPPED;
    }
  }

  // Adds the clip from `from` seconds on, as the voice plays it, to mix.
  void MixFrom(double from, std::span<float> mix, int rate) const {
    const std::vector<float>& samples = clip->samples;
    if (samples.empty() || clip->sampleRate <= 0) return;
    const double length = clip->Duration();
    const double step = pitch / rate;
    double at = from;
    for (float& out : mix) {
      if (at >= length) {
        if (!loop) return;
        at = std::fmod(at, length);
      }
      const double index = at * clip->sampleRate;
      // Just under the clip's length can still round onto its end.
      const std::size_t i = std::min(static_cast<std::size_t>(index), samples.size() - 1);
      // The last sample blends toward the first when looping, else toward silence.
      const float next = i + 1 < samples.size() ? samples[i + 1] : (loop ? samples[0] : 0.0f);
      const auto t = static_cast<float>(index - static_cast<double>(i));
      out += gain * (samples[i] + (next - samples[i]) * t);
      at += step;
    }
  }

  RecordingAudioBackend& owner;
  std::string name;
  std::shared_ptr<const AudioClip> clip;
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  State state = State::STOPPED;
  double wait = 0;
  double position = 0;  // seconds into the clip
};

RecordingAudioBackend::~RecordingAudioBackend() = default;

std::unique_ptr<AudioVoice> RecordingAudioBackend::CreateVoice(std::string name) {
  // The voice keeps a reference to this backend and uses it in its destructor, so the backend has
  // to outlive it.
  return std::make_unique<Voice>(*this, std::move(name));
}

void RecordingAudioBackend::Advance(double realSeconds) {
  if (realSeconds <= 0) return;
  now += realSeconds;
  std::span<float> stretch;
  if (mixRate > 0) {
    // Rounding the running total keeps the mix from drifting: at a rate of 100, three steps of
    // 0.016 seconds give 2, 1 and 2 samples, where rounding each step alone would give 6 in all.
    const std::int64_t end = std::llround(now * mixRate);
    const auto count = static_cast<std::size_t>(std::max<std::int64_t>(0, end - mixedSamples));
    mixedSamples += static_cast<std::int64_t>(count);
    mix.resize(mix.size() + count, 0.0f);
    // Taken after the resize, which may move the buffer.
    stretch = std::span<float>(mix).last(count);
  }
  for (Voice* voice : voices) voice->Advance(realSeconds, stretch, mixRate);
}

void RecordingAudioBackend::MixOffline(int sampleRate) {
  mixRate = sampleRate;
  // Counts from the present time, so the first stretch holds no samples for time already past.
  mixedSamples = std::llround(now * mixRate);
  mix.clear();
}

// mixedSamples stays as it is, so the next mix goes on where this one ended.
std::vector<float> RecordingAudioBackend::TakeMix() { return std::exchange(mix, {}); }

std::vector<AudioRecord> RecordingAudioBackend::Plays(const std::string& voice) const {
  std::vector<AudioRecord> plays;
  for (const AudioRecord& record : records) {
    if (record.kind == AudioRecord::Kind::PLAY && (voice.empty() || record.voice == voice))
      plays.push_back(record);
  }
  return plays;
}

std::vector<std::string> RecordingAudioBackend::Sounding() const {
  std::vector<std::string> names;
  for (const Voice* voice : voices) {
    if (voice->Sounding()) names.push_back(voice->name);
  }
  return names;
}

void RecordingAudioBackend::Record(AudioRecord::Kind kind, const Voice& voice, double delay) {
  if (!keepRecords) return;
  records.push_back({kind, voice.name, now, voice.pitch, voice.gain, delay});
}

}  // namespace vel
