#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Small building blocks for making sounds in code: tones built from partials,
// filtered noise, envelopes and mixing. Everything is deterministic: noise
// comes from fixed seeds, so the same recipe always gives the same samples.
namespace vel::synth {

constexpr int RATE = 44100;
using Buffer = std::vector<float>;

std::size_t Samples(double seconds);
Buffer Silence(double seconds);
// One cycle of a sine at phase in cycles, from a table.
float Sine(double phase);

// White noise in [-1, 1) from a fixed seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
  float Next();
  // Uniform in [0, 1), for placing events.
  float Unit() { return Next() * 0.5f + 0.5f; }

 private:
  std::uint32_t state;
};

// A second-order filter (the common audio cookbook forms).
class Biquad {
 public:
  enum class Kind { LOWPASS, HIGHPASS, BANDPASS };
  Biquad(Kind kind, float frequency, float q);
  void Set(float frequency, float q);
  float Process(float x);
  // Filters a looped buffer in place so that its end joins its start: the
  // filter first settles on the loop's end, then runs over it for the output.
  void ProcessLoop(Buffer& buffer);

 private:
  Kind kind;
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

struct Partial {
  float ratio;  // of the fundamental
  float gain;
};

// A pitched note: attack, then an exponential decay (decay = seconds for the
// level to fall to 1/e; 0 holds it), with a short release at its end.
struct Tone {
  double start = 0;
  double length = 0.2;
  float frequency = 440;
  float frequencyEnd = 0;  // glides exponentially to it when set
  float gain = 0.5f;
  float attack = 0.004f;
  float decay = 0;
  float release = 0.01f;
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // fraction of the frequency
  std::vector<Partial> partials{{1, 1}};
};

// Band-limited filtered noise with the same envelope shape as a tone; the
// filter's frequency may sweep from frequency to frequencyEnd.
struct NoiseBurst {
  double start = 0;
  double length = 0.2;
  float gain = 0.5f;
  float attack = 0.002f;
  float decay = 0;
  float release = 0.01f;
  Biquad::Kind filter = Biquad::Kind::BANDPASS;
  float frequency = 1000;
  float frequencyEnd = 0;
  float q = 0.7f;
  std::uint32_t seed = 1;
};

// An envelope walked sample by sample over a sound of the given length: a
// linear attack, an exponential decay (seconds to fall to 1/e; 0 holds the
// level) and a linear release at the end.
class Envelope {
 public:
  Envelope(double length, float attack, float decay, float release);
  float Next();

 private:
  std::size_t i = 0;
  std::size_t count, attackEnd, releaseStart;
  float attackScale, releaseScale, factor;
  float level = 1;
};

// Adds into out; with wrap, what runs past the end continues at the start
// (for loops), otherwise it is cut off.
void Add(Buffer& out, const Tone& tone, bool wrap = false);
void Add(Buffer& out, const NoiseBurst& burst, bool wrap = false);
void MixInto(Buffer& out, const Buffer& in, double start, float gain, bool wrap = false);

// Scales so the largest magnitude is peak.
void Normalize(Buffer& buffer, float peak);
// Holds every sample's magnitude at or under ceiling with a gain that falls
// ahead of each peak and recovers after it, so the sound is not distorted.
void Limit(Buffer& buffer, float ceiling);
float Peak(const Buffer& buffer);
// Short fades so a one-shot starts and ends at rest.
void FadeEdges(Buffer& buffer, double in, double out);
// The last step of a one-shot: fades its edges, then scales it to peak.
Buffer Finish(Buffer buffer, float peak, double fadeOut, double fadeIn = 0.0005);

float NoteFrequency(int midiNote);

}  // namespace vel::synth
