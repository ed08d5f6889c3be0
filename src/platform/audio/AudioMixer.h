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
// every source's gain up to date. The player's own volume of each group sits
// on top of the snapshots and is not moved by them.
class AudioMixer {
 public:
  void TransitionTo(const MixerSnapshot& snapshot, float seconds);
  void Advance(double realSeconds);
  // Linear gain, clamped to [0, 1].
  void SetPlayerVolume(MixerGroup group, float volume);
  float PlayerVolume(MixerGroup group) const;
  // Master volume times the group's volume times the player's.
  float GroupGain(MixerGroup group) const;
  bool InTransition() const { return remaining > 0; }

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);

 private:
  static constexpr std::size_t CHANNELS = 3;  // master, music, effects
  using Volumes = std::array<float, CHANNELS>;
  static constexpr std::size_t GROUPS = 2;
  void Apply(const Volumes& volumes);

  Volumes current{1, 1, 1};
  Volumes from{1, 1, 1};
  Volumes to{1, 1, 1};
  std::array<float, GROUPS> player{1, 1};
  double duration = 0;
  double remaining = 0;
  std::vector<AudioSource*> sources;
};

}  // namespace vel
