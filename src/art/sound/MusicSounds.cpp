#include "art/sound/SoundRecipes.h"

#include <array>
#include <cstdint>

namespace vel::sound {

using namespace synth;

namespace {

using K = Biquad::Kind;

// A bouncy tune at 120 beats a minute: eight bars of four beats, C G Am F
// twice, that loops back into itself.
constexpr double BEAT = 0.5;
constexpr int BARS = 8;
constexpr double LENGTH = BARS * 4 * BEAT;

struct Chord {
  int root;                    // bass note
  std::array<int, 3> voicing;  // middle-register stab
};
constexpr std::array<Chord, 4> PROGRESSION{{{48, {60, 64, 67}},    // C
                                            {43, {59, 62, 67}},    // G
                                            {45, {57, 60, 64}},    // Am
                                            {41, {57, 60, 65}}}};  // F

struct Note {
  double beat, beats;
  int pitch;
};
constexpr auto MELODY = std::to_array<Note>({
    {0, .5, 76},    {.5, .5, 79},  {1, 1, 84},     {2, .5, 83},   {2.5, .5, 81},  {3, 1, 79},
    {4, .5, 74},    {4.5, .5, 79}, {5, 1, 83},     {6, .5, 81},   {6.5, .5, 79},  {7, 1, 74},
    {8, .5, 72},    {8.5, .5, 76}, {9, 1, 81},     {10, .5, 79},  {10.5, .5, 76}, {11, 1, 72},
    {12, 1, 77},    {13, .5, 76},  {13.5, .5, 77}, {14, 2, 81},   {16, .5, 76},   {16.5, .5, 79},
    {17, 1, 84},    {18, .5, 86},  {18.5, .5, 84}, {19, 1, 79},   {20, .5, 83},   {20.5, .5, 81},
    {21, 1, 79},    {22, .5, 81},  {22.5, .5, 83}, {23, 1, 86},   {24, 1, 84},    {25, .5, 81},
    {25.5, .5, 77}, {26, 1, 81},   {27, 1, 79},    {28, 1.5, 79}, {29.5, .5, 77}, {30, .5, 76},
    {30.5, .5, 74}, {31, .5, 71},  {31.5, .5, 74},
});

void Lead(Buffer& out, const Note& note) {
  Add(out,
      Tone{.start = note.beat * BEAT,
           .length = note.beats * BEAT * 0.95 + 0.15,
           .frequency = NoteFrequency(note.pitch),
           .gain = 0.3f,
           .attack = 0.005f,
           .decay = 0.35f,
           .release = 0.08f,
           .vibratoRate = 5,
           .vibratoDepth = 0.003f,
           .partials = {{1, 1}, {2, 0.35f}, {3, 0.22f}, {4, 0.08f}, {5, 0.04f}}},
      true);
}

void Stab(Buffer& out, double start, const Chord& chord) {
  for (int pitch : chord.voicing)
    Add(out,
        Tone{.start = start,
             .length = 0.22,
             .frequency = NoteFrequency(pitch),
             .gain = 0.12f,
             .attack = 0.003f,
             .decay = 0.09f,
             .release = 0.04f,
             .partials = {{1, 1}, {2, 0.3f}, {3, 0.12f}, {4, 0.05f}}},
        true);
}

void Bass(Buffer& out, double start, int pitch) {
  Add(out,
      Tone{.start = start,
           .length = BEAT * 0.48,
           .frequency = NoteFrequency(pitch),
           .gain = 0.42f,
           .attack = 0.004f,
           .decay = 0.16f,
           .release = 0.03f,
           .partials = {{1, 1}, {2, 0.45f}, {3, 0.15f}}},
      true);
}

void Kick(Buffer& out, double start, float gain) {
  Add(out,
      Tone{.start = start,
           .length = 0.25,
           .frequency = 140,
           .frequencyEnd = 45,
           .gain = gain,
           .attack = 0.001f,
           .decay = 0.08f,
           .release = 0.03f},
      true);
}

void Snare(Buffer& out, double start, std::uint32_t seed) {
  Add(out,
      NoiseBurst{.start = start,
                 .length = 0.18,
                 .gain = 0.55f,
                 .attack = 0.001f,
                 .decay = 0.05f,
                 .release = 0.03f,
                 .filter = K::BANDPASS,
                 .frequency = 2200,
                 .q = 0.6f,
                 .seed = seed},
      true);
  Add(out,
      Tone{.start = start,
           .length = 0.1,
           .frequency = 200,
           .frequencyEnd = 160,
           .gain = 0.2f,
           .attack = 0.001f,
           .decay = 0.03f},
      true);
}

void Hat(Buffer& out, double start, float gain, std::uint32_t seed) {
  Add(out,
      NoiseBurst{.start = start,
                 .length = 0.05,
                 .gain = gain,
                 .attack = 0.0005f,
                 .decay = 0.012f,
                 .release = 0.01f,
                 .filter = K::HIGHPASS,
                 .frequency = 7500,
                 .q = 0.7f,
                 .seed = seed},
      true);
}

}  // namespace

Buffer MusicTrack() {
  Buffer out = Silence(LENGTH);
  std::uint32_t seed = 300;
  for (int bar = 0; bar < BARS; ++bar) {
    const Chord& chord = PROGRESSION[static_cast<std::size_t>(bar % 4)];
    for (int beat = 0; beat < 4; ++beat) {
      const double at = (bar * 4 + beat) * BEAT;
      Bass(out, at, chord.root);
      Bass(out, at + BEAT / 2, chord.root + 12);
      Stab(out, at + BEAT / 2, chord);
      if (beat % 2 == 0) {
        Kick(out, at, 0.75f);
      } else {
        Snare(out, at, ++seed);
      }
      Hat(out, at, 0.22f, ++seed);
      Hat(out, at + BEAT / 2, 0.14f, ++seed);
    }
    Kick(out, (bar * 4 + 2.5) * BEAT, 0.4f);
  }
  for (const Note& note : MELODY) Lead(out, note);
  Normalize(out, 0.8f);
  return out;
}

}  // namespace vel::sound
