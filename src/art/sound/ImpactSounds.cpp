/*
 * Synthesises impact and movement sounds into sample buffers. The hits and the splash start from
 * silence, mix in tones and filtered noise bursts with Add, and pass the result through Finish.
 * The creak and the woosh instead compute their samples one by one through band-pass filters that
 * are retuned as they run. Noise seeds are fixed per sound and variant, and variant numbers
 * outside 0 to 2 are clamped to the nearest end.
 */
#include "art/sound/SoundRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vel::sound {

using namespace synth;

namespace {

using K = Biquad::Kind;

// A low body blow: a sine falling in pitch.
Tone Thump(double start, float from, float to, float gain, float decay, double length) {
  // The second partial, an octave up at 0.15 of the strength, follows the fall in pitch along with
  // the fundamental.
  return Tone{.start = start,
              .length = length,
              .frequency = from,
              .frequencyEnd = to,
              .gain = gain,
              .attack = 0.002f,
              .decay = decay,
              .partials = {{1, 1}, {2, 0.15f}}};
}

}  // namespace

Buffer Explosion() {
  Buffer out = Silence(1.1);
  Add(out, Thump(0, 95, 32, 1, 0.22f, 0.9));
  // The blast's body: the low-pass closes from 5000 to 250 Hz, so it opens bright and dies away as
  // a rumble. At 1.05 s it is the longest layer and still fits the 1.1 s buffer.
  Add(out, NoiseBurst{.length = 1.05,
                      .gain = 1.4f,
                      .attack = 0.003f,
                      .decay = 0.22f,
                      .release = 0.2f,
                      .filter = K::LOWPASS,
                      .frequency = 5000,
                      .frequencyEnd = 250,
                      .q = 0.8f,
                      .seed = 91});
  // A mid-band layer entering 40 ms late, so that it follows the first crack instead of merging
  // with it.
  Add(out, NoiseBurst{.start = 0.04,
                      .length = 0.5,
                      .gain = 0.5f,
                      .attack = 0.01f,
                      .decay = 0.12f,
                      .filter = K::BANDPASS,
                      .frequency = 2200,
                      .frequencyEnd = 700,
                      .q = 1.2f,
                      .seed = 92});
  return Finish(std::move(out), 0.85f, 0.1);
}

Buffer HitGround() {
  // A body landing on the pavement: a knock in the 200-400 Hz band that small
  // speakers carry, a little weight under it, and the scuff of a sliding shoe.
  Buffer out = Silence(0.4);
  // The uneven partials make this a knock and not a note: at the start they lie near 340, 503 and
  // 768 Hz.
  Add(out, Tone{.length = 0.2,
                .frequency = 340,
                .frequencyEnd = 230,
                .gain = 1,
                .attack = 0.001f,
                .decay = 0.035f,
                .partials = {{1, 1}, {1.48f, 0.4f}, {2.26f, 0.18f}}});
  Add(out, Thump(0, 110, 60, 0.35f, 0.05f, 0.2));
  Add(out, NoiseBurst{.length = 0.03,
                      .gain = 0.9f,
                      .attack = 0.0005f,
                      .decay = 0.008f,
                      .filter = K::BANDPASS,
                      .frequency = 600,
                      .q = 1.2f,
                      .seed = 21});
  // Draws the timing, gain and pitch of the grains; each burst has its own seed for the noise
  // itself. An extra draw in the loop would change every grain after it.
  Noise grit(22);
  for (int i = 0; i < 9; ++i) {
    // The scuff is grainy: short bursts of high noise, falling away.
    const double start = 0.012 + 0.011 * i + 0.004 * grit.Unit();
    // The jitter of up to 4 ms is smaller than the 11 ms step, so the grains stay in order, and at
    // 20 ms long they overlap. The last factor falls from 1 to 0.2 over the nine.
    Add(out, NoiseBurst{.start = start,
                        .length = 0.02,
                        .gain = (0.5f + 0.4f * grit.Unit()) * (1.0f - static_cast<float>(i) / 10.0f),
                        .attack = 0.002f,
                        .decay = 0.006f,
                        .release = 0.005f,
                        .filter = K::BANDPASS,
                        .frequency = 2200 + 1800 * grit.Unit(),
                        .q = 0.8f,
                        .seed = 23 + static_cast<std::uint32_t>(i)});
  }
  return Finish(std::move(out), 0.85f, 0.03);
}

Buffer CarHit(int variant) {
  // A crunch of metal: broadband noise, a clang of inharmonic partials, a thump.
  constexpr std::array<float, 3> clang{410, 330, 520};
  constexpr std::array<float, 3> body{85, 70, 100};
  // Indexes the tables and also shifts decay, timing and seeds. A further variant needs an entry
  // in both tables and a higher clamp limit.
  const auto v = static_cast<std::size_t>(std::clamp(variant, 0, 2));
  Buffer out = Silence(0.7);
  Add(out, Thump(0, body[v], body[v] * 0.5f, 0.9f, 0.09f, 0.4));
  // Higher variants crunch longer: the decay is 0.07 for variant 0 and 0.11 for variant 2.
  Add(out, NoiseBurst{.length = 0.5,
                      .gain = 1.2f,
                      .attack = 0.001f,
                      .decay = 0.07f + 0.02f * v,
                      .filter = K::LOWPASS,
                      .frequency = 7000,
                      .frequencyEnd = 1200,
                      .q = 0.7f,
                      .seed = 31 + static_cast<std::uint32_t>(v)});
  // The partials follow the bending modes of a free metal bar, which is what makes it clang.
  // Variant 0 rings at 410, about 1132, 2214 and 3661 Hz.
  Add(out, Tone{.start = 0.005,
                .length = 0.6,
                .frequency = clang[v],
                .gain = 0.35f,
                .attack = 0.001f,
                .decay = 0.11f,
                .release = 0.05f,
                .partials = {{1, 1}, {2.76f, 0.7f}, {5.4f, 0.45f}, {8.93f, 0.25f}}});
  // A second, smaller crunch as the car settles.
  Add(out, NoiseBurst{.start = 0.09 + 0.03 * v,
                      .length = 0.2,
                      .gain = 0.45f,
                      .attack = 0.001f,
                      .decay = 0.04f,
                      .filter = K::BANDPASS,
                      .frequency = 2500,
                      .q = 0.9f,
                      .seed = 41 + static_cast<std::uint32_t>(v)});
  return Finish(std::move(out), 0.85f, 0.06);
}

Buffer Splash() {
  Buffer out = Silence(1.0);
  Add(out, Thump(0, 220, 70, 0.6f, 0.07f, 0.3));
  Add(out, NoiseBurst{.length = 0.8,
                      .gain = 1.3f,
                      .attack = 0.004f,
                      .decay = 0.16f,
                      .release = 0.15f,
                      .filter = K::BANDPASS,
                      .frequency = 2400,
                      .frequencyEnd = 900,
                      .q = 0.6f,
                      .seed = 51});
  // Bubbles: short rising chirps after the plunge.
  Noise place(52);
  for (int i = 0; i < 10; ++i) {
    // Starts fall between 0.08 and 0.68 s, in no order. The gain below uses the start time
    // directly, so a bubble at 0.08 s gets 0.23 and one at 0.68 s gets 0.08; a start past 1 s
    // would turn it negative.
    const double start = 0.08 + 0.6 * place.Unit();
    const float pitch = 500 + 900 * place.Unit();
    Add(out, Tone{.start = start,
                  .length = 0.04,
                  .frequency = pitch,
                  .frequencyEnd = pitch * 1.8f,
                  .gain = 0.25f * (1.0f - static_cast<float>(start)),
                  .attack = 0.002f,
                  .decay = 0.012f});
  }
  return Finish(std::move(out), 0.8f, 0.1);
}

Buffer BridgeCreak(int variant) {
  // Planks under load. Stick-slip, a burst of small slips at an uneven pace,
  // rings the inharmonic modes of a wooden beam, which glide down as the load
  // bends it; under them the beam groans, a low resonance glides with them.
  constexpr std::array<double, 3> lengths{0.8, 0.95, 0.7};
  constexpr std::array<float, 3> fundamentals{310, 260, 370};
  constexpr std::array<float, 3> glides{0.86f, 0.9f, 0.83f};
  constexpr std::array<float, 4> BEAM_MODES{1, 2.76f, 5.40f, 8.93f};
  constexpr std::array<float, 4> MODE_GAINS{1, 0.7f, 0.35f, 0.18f};
  constexpr float MODE_Q = 28;
  constexpr float GROAN = 95, GROAN_Q = 5;
  const auto v = static_cast<std::size_t>(std::clamp(variant, 0, 2));
  const double length = lengths[v];
  // Holds only the slips, as single-sample impulses in silence. The filters below turn them into
  // sound.
  Buffer excitation = Silence(length);
  Noise slips(61 + static_cast<std::uint32_t>(v));
  double t = 0.02;
  // Stopping 30 ms early keeps the index inside the buffer, which the write below does not check.
  // Gaps are 4 to 18 ms for a quick slip and 20 to 60 ms for a catch, so time always advances and
  // no slip overwrites another.
  while (t < length - 0.03) {
    const std::size_t i = Samples(t);
    excitation[i] = (0.4f + 0.6f * slips.Unit()) * (slips.Unit() < 0.5f ? 1.0f : -1.0f);
    // Mostly quick slips, now and then a catch that holds a little longer.
    t += slips.Unit() < 0.15f ? 0.02 + 0.04 * slips.Unit() : 0.004 + 0.014 * slips.Unit();
  }
  Envelope swell(length, 0.15f, 0, 0.3f);
  // The swell shapes the slips and not the output, so the filters can ring on after a slip instead
  // of being cut with it.
  for (float& x : excitation) x *= swell.Next();

  Buffer out = Silence(length);
  std::vector<Biquad> modes;
  // One narrow filter per mode, in the order of BEAM_MODES; the loops below rely on the same index
  // for frequency and gain.
  for (float mode : BEAM_MODES) modes.emplace_back(K::BANDPASS, fundamentals[v] * mode, MODE_Q);
  Biquad groan(K::BANDPASS, GROAN, GROAN_Q);
  constexpr std::size_t CONTROL_STEP = 32;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Retuning once every 32 samples spares a power and five filter updates on the others. Sample
    // 0 is included, so the glide starts at once.
    if (i % CONTROL_STEP == 0) {
      // Falls by equal ratios from 1 towards the glide factor. Variant 0 takes its 310 Hz mode
      // through about 287 Hz halfway to 267 Hz at the end.
      const float bend = std::pow(glides[v], static_cast<float>(i) / static_cast<float>(out.size()));
      for (std::size_t m = 0; m < modes.size(); ++m)
        modes[m].Set(fundamentals[v] * BEAM_MODES[m] * bend, MODE_Q);
      groan.Set(GROAN * bend, GROAN_Q);
    }
    // Every filter hears the same slip and must run on each sample, silent ones too, since the
    // ringing between slips comes from its stored state.
    float sample = 3.0f * groan.Process(excitation[i]);
    for (std::size_t m = 0; m < modes.size(); ++m) sample += modes[m].Process(excitation[i]) * MODE_GAINS[m];
    out[i] = sample;
  }
  return Finish(std::move(out), 0.7f, 0.05);
}

Buffer Woosh(int variant) {
  // Air rushing past: noise through a band that rises and falls as it swells
  // and fades.
  constexpr std::array<double, 3> lengths{0.45, 0.55, 0.4};
  constexpr std::array<float, 3> peaks{2600, 1900, 3200};
  constexpr double LOW = 350;
  const auto v = static_cast<std::size_t>(std::clamp(variant, 0, 2));
  Buffer out = Silence(lengths[v]);
  Biquad band(K::BANDPASS, LOW, 1.4f);
  Noise noise(71 + static_cast<std::uint32_t>(v));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(out.size());
    // Half a sine: 0 at the start, 1 in the middle, back towards 0 at the end. It drives both
    // pitch and loudness, so the two peak together.
    const double swell = std::sin(std::numbers::pi * u);
    // Interpolates by ratio, so the sweep sounds even to the ear. Variant 0 goes from 350 Hz
    // through about 1445 Hz at a quarter of the length to 2600 Hz in the middle, then back.
    if (i % 16 == 0) band.Set(static_cast<float>(LOW * std::pow(peaks[v] / LOW, swell)), 1.4f);
    // Squaring the swell softens both ends: a quarter of the way in, the level is 0.5 where the
    // plain sine would give 0.71.
    out[i] = band.Process(noise.Next()) * static_cast<float>(swell * swell);
  }
  return Finish(std::move(out), 0.7f, 0.01);
}

}  // namespace vel::sound
