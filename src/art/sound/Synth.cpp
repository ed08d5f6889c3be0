/*
 * Turns note and noise recipes into float samples at RATE. Each Add walks its event sample by
 * sample: Slot picks the output position, a bank of oscillators or a filtered Noise makes the
 * sound, an Envelope shapes it, and the result is summed onto what the buffer already holds. Sums
 * can therefore pass 1, and Normalize, Limit or Finish set the level afterwards. Filter, noise and
 * envelope state is created afresh for each event.
 */
#include "art/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numbers>

namespace vel::synth {

namespace {

constexpr std::size_t TABLE_SIZE = 4096;
// Partials at or above this limit, 19845 Hz, are muted and filters are clamped to it, which keeps
// both below half the sample rate.
constexpr float NYQUIST_GUARD = 0.45f * RATE;

// One cycle and one guard entry, so interpolation never reads past the end.
const std::array<float, TABLE_SIZE + 1> SINE_TABLE = [] {
  std::array<float, TABLE_SIZE + 1> t{};
  for (std::size_t i = 0; i <= TABLE_SIZE; ++i)
    t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / TABLE_SIZE));
  return t;
}();

// The table at a 32-bit phase (a full cycle is 2^32).
inline float TableSine(std::uint32_t phase) {
  constexpr int FRACTION_BITS = 20;  // 32 bits less the table's 12
  // The top 12 bits pick the entry and the low 20 the position between two entries: a quarter
  // cycle, 0x40000000, gives entry 1024 and fraction 0.
  const std::uint32_t index = phase >> FRACTION_BITS;
  const float fraction = static_cast<float>(phase & ((1u << FRACTION_BITS) - 1)) *
                         (1.0f / static_cast<float>(1u << FRACTION_BITS));
  return SINE_TABLE[index] + (SINE_TABLE[index + 1] - SINE_TABLE[index]) * fraction;
}

// Where sample i of an event starting at startSample lands, or -1 when it falls
// off the end of a buffer that does not wrap.
long Slot(std::size_t startSample, std::size_t i, std::size_t size, bool wrap) {
  const std::size_t at = startSample + i;
  if (at < size) return static_cast<long>(at);
  // With size 100, start 90 and i 15, position 105 wraps to 5. The size test keeps an empty buffer
  // from a modulo by zero.
  return wrap && size > 0 ? static_cast<long>(at % size) : -1;
}

}  // namespace

std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * RATE));
}

Buffer Silence(double seconds) { return Buffer(Samples(seconds), 0.0f); }

float Sine(double phase) {
  // To a 32-bit phase: the wrap to one cycle comes free with the integer.
  constexpr double PHASE_UNITS = 4294967296.0;
  // Going through a signed 64-bit integer keeps negative phases defined: -0.25 becomes three
  // quarters of a cycle and gives -1.
  return TableSine(static_cast<std::uint32_t>(static_cast<std::int64_t>(phase * PHASE_UNITS)));
}

float Noise::Next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

Biquad::Biquad(Kind kind, float frequency, float q) : kind(kind) { Set(frequency, q); }

// Replaces only the coefficients and leaves the stored past samples alone, so a sweep can call it
// mid-sound without restarting the filter.
void Biquad::Set(float frequency, float q) {
  const double f = std::clamp(frequency, 10.0f, NYQUIST_GUARD);
  const double w0 = 2.0 * std::numbers::pi * f / RATE;
  const double cosW = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * std::max(q, 0.05f));
  double n0 = 0, n1 = 0, n2 = 0;
  switch (kind) {
    case Kind::LOWPASS:
      n0 = n2 = (1 - cosW) / 2;
      n1 = 1 - cosW;
      break;
    case Kind::HIGHPASS:
      n0 = n2 = (1 + cosW) / 2;
      n1 = -(1 + cosW);
      break;
    case Kind::BANDPASS:
      n0 = alpha;
      n2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  b0 = static_cast<float>(n0 / a0);
  b1 = static_cast<float>(n1 / a0);
  b2 = static_cast<float>(n2 / a0);
  a1 = static_cast<float>(-2 * cosW / a0);
  a2 = static_cast<float>((1 - alpha) / a0);
}

float Biquad::Process(float x) {
  const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return y;
}

void Biquad::ProcessLoop(Buffer& buffer) {
  // The filter's memory fades within milliseconds, so the loop's last quarter
  // second settles it as well as the whole loop would.
  const std::size_t settle = std::min(buffer.size(), Samples(0.25));
  // Only the filter's memory matters in this pass: its output is dropped, and the buffer stays
  // unfiltered for the next one.
  for (std::size_t i = buffer.size() - settle; i < buffer.size(); ++i) Process(buffer[i]);
  for (float& x : buffer) x = Process(x);
}

Envelope::Envelope(double length, float attack, float decay, float release)
    : count(Samples(length)),
      attackEnd(std::min(Samples(attack), count)),
      releaseStart(count - std::min(Samples(release), count)),
      attackScale(attackEnd > 0 ? 1.0f / static_cast<float>(attackEnd) : 0),
      releaseScale(count > releaseStart ? 1.0f / static_cast<float>(count - releaseStart) : 0),
      factor(decay > 0 ? std::exp(-1.0f / (decay * RATE)) : 1.0f) {}

// Call it once per sample and no more than count times, since count - i is unsigned. Decay starts
// only after the attack, and a 441-sample release ends at 1/441 of the level, not 0.
float Envelope::Next() {
  float value = level;
  if (i < attackEnd) {
    value *= static_cast<float>(i) * attackScale;
  } else {
    level *= factor;
  }
  if (i >= releaseStart) value *= static_cast<float>(count - i) * releaseScale;
  ++i;
  return value;
}

void Add(Buffer& out, const Tone& tone, bool wrap) {
  // Pitch changes (glide, vibrato) are applied every CONTROL_STEP samples;
  // each partial runs its own fixed-point phase through the sine table.
  constexpr std::size_t CONTROL_STEP = 32;
  constexpr double PHASE_UNITS = 4294967296.0;  // one cycle of a 32-bit phase
  struct Oscillator {
    std::uint32_t phase = 0, step = 0;
    float gain = 0;
  };
  const std::size_t first = Samples(tone.start);
  const std::size_t count = Samples(tone.length);
  if (count == 0) return;
  // The ratio for one control step, so that the whole length adds up to the full glide: 440 to 880
  // Hz over 8820 samples multiplies by about 1.0025 each step.
  const double glideStep =
      tone.frequencyEnd > 0
          ? std::pow(static_cast<double>(tone.frequencyEnd) / tone.frequency, double(CONTROL_STEP) / count)
          : 1.0;
  std::vector<Oscillator> oscillators(tone.partials.size());
  double frequency = tone.frequency;
  Envelope envelope(tone.length, tone.attack, tone.decay, tone.release);
  for (std::size_t i = 0; i < count; ++i) {
    const long slot = Slot(first, i, out.size(), wrap);
    if (slot < 0) break;
    if (i % CONTROL_STEP == 0) {
      double f = frequency;
      const double t = static_cast<double>(i) / RATE;
      // Vibrato bends a copy, so its swings do not pile up in the gliding frequency.
      if (tone.vibratoDepth > 0) f *= 1.0 + tone.vibratoDepth * Sine(tone.vibratoRate * t);
      for (std::size_t p = 0; p < oscillators.size(); ++p) {
        const double partialFrequency = f * tone.partials[p].ratio;
        const bool audible = partialFrequency < NYQUIST_GUARD;
        // At 440 Hz this is about 42.85 million units per sample. A muted partial keeps its phase
        // and resumes from there if the pitch falls again.
        oscillators[p].step = audible ? static_cast<std::uint32_t>(partialFrequency / RATE * PHASE_UNITS) : 0;
        oscillators[p].gain = audible ? tone.partials[p].gain : 0;
      }
      frequency *= glideStep;
    }
    float sample = 0;
    for (Oscillator& oscillator : oscillators) {
      sample += oscillator.gain * TableSine(oscillator.phase);
      oscillator.phase += oscillator.step;
    }
    out[static_cast<std::size_t>(slot)] += sample * tone.gain * envelope.Next();
  }
}

void Add(Buffer& out, const NoiseBurst& burst, bool wrap) {
  constexpr std::size_t SWEEP_STEP = 32;  // samples between filter updates, under a millisecond
  const std::size_t first = Samples(burst.start);
  const std::size_t count = Samples(burst.length);
  if (count == 0) return;
  const double sweep = burst.frequencyEnd > 0
                           ? std::pow(static_cast<double>(burst.frequencyEnd) / burst.frequency, 1.0 / count)
                           : 1.0;
  const double sweepStep = std::pow(sweep, static_cast<double>(SWEEP_STEP));
  double frequency = burst.frequency;
  Biquad filter(burst.filter, burst.frequency, burst.q);
  Noise noise(burst.seed);
  Envelope envelope(burst.length, burst.attack, burst.decay, burst.release);
  for (std::size_t i = 0; i < count; ++i) {
    const long slot = Slot(first, i, out.size(), wrap);
    if (slot < 0) break;
    // Without a sweep the coefficients set by the constructor stay in use throughout.
    if (sweep != 1.0 && i % SWEEP_STEP == 0) {
      filter.Set(static_cast<float>(frequency), burst.q);
      frequency *= sweepStep;
    }
    out[static_cast<std::size_t>(slot)] += filter.Process(noise.Next()) * burst.gain * envelope.Next();
  }
}

void MixInto(Buffer& out, const Buffer& in, double start, float gain, bool wrap) {
  const std::size_t first = Samples(start);
  for (std::size_t i = 0; i < in.size(); ++i) {
    const long slot = Slot(first, i, out.size(), wrap);
    if (slot < 0) break;
    out[static_cast<std::size_t>(slot)] += in[i] * gain;
  }
}

void Normalize(Buffer& buffer, float peak) {
  const float largest = Peak(buffer);
  if (largest <= 0) return;
  const float scale = peak / largest;
  for (float& x : buffer) x *= scale;
}

float Peak(const Buffer& buffer) {
  float largest = 0;
  for (float x : buffer) largest = std::max(largest, std::abs(x));
  return largest;
}

void Limit(Buffer& buffer, float ceiling) {
  const std::size_t ahead = Samples(0.0015);
  const float recovery = 1 - std::exp(-1.0f / (0.06f * RATE));
  const std::size_t n = buffer.size();
  // The gain each sample needs on its own.
  Buffer needed(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float magnitude = std::abs(buffer[i]);
    needed[i] = magnitude > ceiling ? ceiling / magnitude : 1.0f;
  }
  // The least gain needed over the look-ahead (a sliding minimum kept in a
  // queue of rising values), easing back up afterwards; then averaged over the
  // look-ahead, which keeps it under what each peak needs.
  Buffer held(n);
  std::deque<std::size_t> rising;
  float level = 1;
  for (std::size_t i = 0, next = 0; i < n; ++i) {
    // An earlier entry that is no smaller than the newcomer leaves the window sooner and can never
    // be the minimum again, so it is dropped.
    for (; next < std::min(n, i + ahead + 1); ++next) {
      while (!rising.empty() && needed[rising.back()] >= needed[next]) rising.pop_back();
      rising.push_back(next);
    }
    while (rising.front() < i) rising.pop_front();
    // Falls at once to the lowest gain ahead, but climbs back by a fixed share of the gap per
    // sample, a time constant of 0.06 s or 2646 samples.
    level = std::min(needed[rising.front()], level + (1 - level) * recovery);
    held[i] = level;
  }
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += held[i];
    // The average covers gains held at most 66 samples earlier. Each had this sample in its
    // look-ahead, so none exceeds the gain it needs, and neither does their mean.
    if (i > ahead) sum -= held[i - ahead - 1];
    const std::size_t window = std::min(i, ahead) + 1;
    buffer[i] *= static_cast<float>(sum / static_cast<double>(window));
  }
}

void FadeEdges(Buffer& buffer, double in, double out) {
  const std::size_t fadeIn = std::min(Samples(in), buffer.size());
  const std::size_t fadeOut = std::min(Samples(out), buffer.size());
  for (std::size_t i = 0; i < fadeIn; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  for (std::size_t i = 0; i < fadeOut; ++i)
    buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
}

Buffer Finish(Buffer buffer, float peak, double fadeOut, double fadeIn) {
  // Fading comes first because it may shrink the loudest sample; scaling afterwards still brings
  // the result to peak.
  FadeEdges(buffer, fadeIn, fadeOut);
  Normalize(buffer, peak);
  return buffer;
}

float NoteFrequency(int midiNote) {
  // Twelve semitones double the frequency: note 69 is 440 Hz and 81 is 880.
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

}  // namespace vel::synth
