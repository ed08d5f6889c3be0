/*
 * Plays clips through OpenAL. Open sets up the device and context, CreateVoice makes a source, and
 * SetClip attaches the buffer that BufferFor converts on first use and then reuses. A delayed Play
 * only sets a countdown, which the backend's Advance runs down on each listed voice until the
 * source starts. Voices list themselves in the backend and keep a reference to it, so they must be
 * destroyed before it.
 */
#include "platform/sdl/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "platform/sdl/QuietSoundLibraries.h"

namespace vel {

struct OpenAlAudioBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<Voice*> voices;
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;  // held so the clip's address stays its key
    ALuint id = 0;
  };
  std::vector<Buffer> buffers;
};

class OpenAlAudioBackend::Voice : public AudioVoice {
 public:
  explicit Voice(OpenAlAudioBackend& owner) : owner(owner) {
    alGenSources(1, &source);
    // Placed relative to the listener at distance zero, so the sound is neither panned nor faded
    // by position.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    owner.Check("create source");
    owner.impl->voices.push_back(this);
  }
  ~Voice() override {
    // Leaves the list first, so the backend's Advance cannot reach a voice that is gone.
    std::erase(owner.impl->voices, this);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
    owner.Check("delete source");
  }

  void SetClip(std::shared_ptr<const AudioClip> clip) override {
    // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first. A
    // null or empty clip detaches the buffer, and Play then does nothing.
    Stop();
    hasClip = clip && !clip->samples.empty();
    alSourcei(source, AL_BUFFER, hasClip ? static_cast<ALint>(owner.BufferFor(clip)) : 0);
    owner.Check("set clip");
  }
  void SetGain(float gain) override {
    alSourcef(source, AL_GAIN, gain);
    owner.Check("set gain");
  }
  void SetPitch(float pitch) override {
    alSourcef(source, AL_PITCH, pitch);
    owner.Check("set pitch");
  }
  void SetLoop(bool loop) override {
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    owner.Check("set loop");
  }

  void Play(double delaySeconds) override {
    if (!hasClip) return;
    paused = false;
    // Rewinding silences an earlier play at once, even if the new one still has a delay to wait
    // out.
    alSourceRewind(source);
    wait = delaySeconds;
    if (wait <= 0) Start();
    owner.Check("play");
  }
  void Pause() override {
    // A voice waiting out its delay counts as playing, so it can be paused too: the countdown
    // freezes and the source, not yet started, is left alone.
    if (!IsPlaying()) return;
    paused = true;
    if (wait <= 0) alSourcePause(source);
    owner.Check("pause");
  }
  void Resume() override {
    if (!paused) return;
    paused = false;
    if (wait <= 0) alSourcePlay(source);
    owner.Check("resume");
  }
  void Stop() override {
    paused = false;
    wait = 0;
    alSourceStop(source);
    owner.Check("stop");
  }
  bool IsPlaying() const override {
    if (paused) return false;
    if (wait > 0) return true;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

  // A start falls on the first frame at or past its time: a delay of 0.05 with frames of 0.02
  // leaves 0.03, then 0.01, and starts on the third, 0.01 late.
  void Advance(double seconds) {
    if (wait <= 0 || paused) return;
    wait -= seconds;
    if (wait <= 0) {
      Start();
      owner.Check("delayed play");
    }
  }

 private:
  void Start() {
    wait = 0;
    alSourcePlay(source);
  }

  OpenAlAudioBackend& owner;
  ALuint source = 0;
  bool hasClip = false;
  bool paused = false;
  double wait = 0;  // real seconds until a delayed start
};

OpenAlAudioBackend::OpenAlAudioBackend() : impl(std::make_unique<Impl>()) {}

Result<std::unique_ptr<OpenAlAudioBackend>> OpenAlAudioBackend::Open() {
  // Owned from the start, so a failed return below runs the destructor, which copes with a missing
  // device or context.
  std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend());
  Impl& d = *backend->impl;
  QuietSoundLibraries();
  d.device = alcOpenDevice(nullptr);
  if (!d.device) return Fail("no sound device could be opened");
  d.context = alcCreateContext(d.device, nullptr);
  if (!d.context || alcMakeContextCurrent(d.context) != ALC_TRUE)
    return Fail("the sound device refused a context");
  alGetError();  // start with a clean error state
  return backend;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  // Deleting buffers needs the context still current; the context must then be released before it
  // is destroyed, and destroyed before its device closes.
  for (const Impl::Buffer& buffer : impl->buffers) alDeleteBuffers(1, &buffer.id);
  if (impl->context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(impl->context);
  }
  if (impl->device) alcCloseDevice(impl->device);
}

std::unique_ptr<AudioVoice> OpenAlAudioBackend::CreateVoice(std::string /*name*/) {
  return std::make_unique<Voice>(*this);
}

void OpenAlAudioBackend::StopMixing() {
  // Each source call waits for the mixer to let go of the device; with the
  // mixer stopped, the game's voices go at once instead of one mix apiece.
  if (alcIsExtensionPresent(impl->device, "ALC_SOFT_pause_device") == ALC_TRUE)
    alcDevicePauseSOFT(impl->device);
}

void OpenAlAudioBackend::Advance(double realSeconds) {
  for (Voice* voice : impl->voices) voice->Advance(realSeconds);
}

std::string OpenAlAudioBackend::DeviceName() const {
  const ALCchar* name = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
  return name ? name : "";
}

// Clips are matched by address, not content. An entry stays until the backend is destroyed, even
// when no voice uses the clip any more.
unsigned OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  for (const Impl::Buffer& buffer : impl->buffers) {
    if (buffer.clip == clip) return buffer.id;
  }
  std::vector<std::int16_t> pcm(clip->samples.size());
  // Clamping keeps loud samples within 16 bits: 2.0 becomes 32767, 0.5 becomes 16384 and -1.0
  // becomes -32767.
  std::transform(clip->samples.begin(), clip->samples.end(), pcm.begin(), [](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
               clip->sampleRate);
  Check("load clip");
  impl->buffers.push_back({clip, id});
  return id;
}

void OpenAlAudioBackend::Check(const char* step) {
  // Reading the error also clears it, so this comes before the early return; otherwise a stale
  // error would linger after the first was recorded.
  const ALenum code = alGetError();
  if (code == AL_NO_ERROR || !firstError.empty()) return;
  const ALchar* text = alGetString(code);
  firstError = std::string(step) + ": " + (text ? text : "unknown");
  // Once: a sound that fails is worth one line, not one per frame.
  std::cerr << "OpenAL error in " << firstError << '\n';
}

}  // namespace vel
