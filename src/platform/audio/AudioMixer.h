#pragma once
#include <array>
#include <string>
#include <vector>

namespace vel {

class AudioSource;

// The mixer's channels; every source plays into one.
enum class MixerGroup : int { MUSIC = 0, EFFECTS = 1 };

// A saved state of the mixer: the volume (linear gain) of the master and of
// each group.
struct MixerSnapshot {
  std::string name = "Normal";
  float masterVolume = 1;
  float musicVolume = 1;
  float effectsVolume = 1;

  // Moves the program's mixer to this state over seconds of real time.
  void TransitionTo(float seconds) const;
};

// Blends from the current volumes to a snapshot's over a set time and keeps
// every source's gain up to date.
class AudioMixer {
 public:
  void TransitionTo(const MixerSnapshot& snapshot, float seconds);
  void Advance(double realSeconds);
  // Master volume times the group's volume.
  float GroupGain(MixerGroup group) const;
  bool InTransition() const { return remaining > 0; }

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

 private:
  static constexpr std::size_t CHANNELS = 3;  // master, music, effects
  using Volumes = std::array<float, CHANNELS>;
  void Apply(const Volumes& volumes);

  Volumes current{1, 1, 1};
  Volumes from{1, 1, 1};
  Volumes to{1, 1, 1};
  double duration = 0;
  double remaining = 0;
  std::vector<AudioSource*> sources;
};

}  // namespace vel
