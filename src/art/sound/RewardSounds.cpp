#include "art/sound/SoundRecipes.h"

#include <algorithm>
#include <array>

namespace vel::sound {

using namespace synth;

namespace {

// Bright, slightly metallic partials of a small bell.
const std::vector<Partial> BELL{{1, 1}, {2, 0.45f}, {3, 0.18f}, {4.16f, 0.12f}, {5.43f, 0.05f}};
// A soft square: the odd harmonics, falling off quickly.
const std::vector<Partial> CHIP{{1, 1}, {2, 0.1f}, {3, 0.28f}, {5, 0.12f}, {7, 0.05f}};
// A brass-like stack for the fanfare.
const std::vector<Partial> BRASS{{1, 1}, {2, 0.7f}, {3, 0.45f}, {4, 0.3f}, {5, 0.18f}, {6, 0.1f}, {7, 0.05f}};

Tone Bell(double start, int note, float gain, float decay, double length) {
  return Tone{.start = start,
              .length = length,
              .frequency = NoteFrequency(note),
              .gain = gain,
              .attack = 0.002f,
              .decay = decay,
              .release = 0.03f,
              .partials = BELL};
}

}  // namespace

Buffer Coin() {
  // The familiar two-step chime: a short B5 then a ringing E6.
  Buffer out = Silence(0.42);
  Add(out, Tone{.length = 0.075,
                .frequency = NoteFrequency(83),
                .gain = 0.8f,
                .attack = 0.001f,
                .release = 0.008f,
                .partials = CHIP});
  Add(out, Tone{.start = 0.07,
                .length = 0.35,
                .frequency = NoteFrequency(88),
                .gain = 0.8f,
                .attack = 0.001f,
                .decay = 0.12f,
                .release = 0.05f,
                .partials = CHIP});
  return Finish(std::move(out), 0.7f, 0.02);
}

Buffer Score() {
  Buffer out = Silence(0.26);
  Add(out, Bell(0, 84, 0.8f, 0.05f, 0.08));     // C6
  Add(out, Bell(0.055, 91, 0.9f, 0.09f, 0.2));  // G6
  return Finish(std::move(out), 0.75f, 0.02);
}

Buffer PickupItem() {
  // A marimba-like hop up a fourth.
  const std::vector<Partial> wood{{1, 1}, {3.9f, 0.25f}, {9.8f, 0.05f}};
  Buffer out = Silence(0.3);
  Add(out, Tone{.length = 0.12,
                .frequency = NoteFrequency(79),
                .gain = 0.9f,
                .attack = 0.001f,
                .decay = 0.05f,
                .partials = wood});
  Add(out, Tone{.start = 0.07,
                .length = 0.23,
                .frequency = NoteFrequency(84),
                .gain = 1,
                .attack = 0.001f,
                .decay = 0.08f,
                .release = 0.04f,
                .partials = wood});
  return Finish(std::move(out), 0.75f, 0.02);
}

Buffer PowerupPickup() {
  // A rising sparkle over a swelling glide.
  Buffer out = Silence(0.75);
  Add(out, Tone{.length = 0.5,
                .frequency = 300,
                .frequencyEnd = 1200,
                .gain = 0.35f,
                .attack = 0.05f,
                .decay = 0.25f,
                .release = 0.1f,
                .partials = {{1, 1}, {2, 0.3f}}});
  constexpr std::array<int, 6> notes{72, 76, 79, 84, 88, 91};  // C major, two octaves up
  for (std::size_t i = 0; i < notes.size(); ++i)
    Add(out, Bell(0.05 * static_cast<double>(i), notes[i], 0.55f, 0.12f, 0.35));
  return Finish(std::move(out), 0.75f, 0.02);
}

Buffer ComboNote(int step) {
  // Up the major pentatonic scale, each step brighter than the last.
  constexpr std::array<int, 6> notes{72, 74, 76, 79, 81, 84};
  const int note = notes[static_cast<std::size_t>(std::clamp(step, 0, 5))];
  Buffer out = Silence(0.5);
  Add(out, Bell(0, note, 1, 0.16f, 0.5));
  Add(out, Bell(0.03, note + 12, 0.2f + 0.06f * static_cast<float>(step), 0.1f, 0.4));
  return Finish(std::move(out), 0.75f, 0.02);
}

Buffer Highscore() {
  // Ta-ta-ta-taaa: G4 C5 E5 up to a held C major chord, with a sparkle on top.
  Buffer out = Silence(1.7);
  auto horn = [&](double start, int note, double length, float gain) {
    Add(out, Tone{.start = start,
                  .length = length,
                  .frequency = NoteFrequency(note),
                  .gain = gain,
                  .attack = 0.02f,
                  .decay = 0.9f,
                  .release = 0.12f,
                  .vibratoRate = 5.5f,
                  .vibratoDepth = 0.004f,
                  .partials = BRASS});
  };
  horn(0.0, 67, 0.14, 0.5f);
  horn(0.15, 72, 0.14, 0.5f);
  horn(0.3, 76, 0.14, 0.5f);
  for (int note : {72, 76, 79, 84}) horn(0.45, note, 1.2, 0.32f);
  for (int i = 0; i < 5; ++i) Add(out, Bell(0.48 + 0.07 * i, 96 + (i % 2) * 4, 0.18f, 0.15f, 0.35));
  return Finish(std::move(out), 0.8f, 0.02);
}

}  // namespace vel::sound
