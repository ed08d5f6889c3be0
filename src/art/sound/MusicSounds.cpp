/*
 * Builds the looping music track by stamping short hits into a 16-second buffer. MusicTrack walks
 * the bars and beats for bass, chord stabs and drums, then runs through MELODY for the lead.
 * Placements go through Stamps, which calls a drawing function the first time a key appears and
 * mixes the stored samples from then on. The last step is Normalize rather than Finish, because
 * edge fades would leave a dip at the loop point.
 */
#include "art/sound/SoundRecipes.h"

#include <array>
#include <cstdint>
#include <map>

namespace vel::sound {

using namespace synth;

namespace {

using K = Biquad::Kind;

// A bouncy tune at 120 beats a minute: eight bars of four beats, C G Am F
// twice, that loops back into itself.
constexpr double BEAT = 0.5;
constexpr int BARS = 8;
constexpr double LENGTH = BARS * 4 * BEAT;

// Pitches are MIDI note numbers, as NoteFrequency takes them: 69 is 440 Hz and 12 more is an
// octave up.
struct Chord {
  int root;                    // bass note
  std::array<int, 3> voicing;  // middle-register stab
};
constexpr std::array<Chord, 4> PROGRESSION{{{48, {60, 64, 67}},    // C
                                            {43, {59, 62, 67}},    // G
                                            {45, {57, 60, 64}},    // Am
                                            {41, {57, 60, 65}}}};  // F

// beat counts from the start of the whole loop, not of the bar, and beats is the length: the last
// entry starts at 31.5 and ends at 32, where the loop closes.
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

// The buffer is just as long as the sound, so callers leave start unset and let Stamps::Place
// choose the position.
Buffer Draw(const Tone& tone) {
  Buffer hit = Silence(tone.length);
  Add(hit, tone);
  return hit;
}

Buffer Draw(const NoiseBurst& burst) {
  Buffer hit = Silence(burst.length);
  Add(hit, burst);
  return hit;
}

Buffer LeadNote(const Note& note) {
  // A half-beat note lasts 0.2375 + 0.15 = 0.3875 s, longer than its 0.25 s slot, so it rings on
  // under the next one.
  return Draw(Tone{.length = note.beats * BEAT * 0.95 + 0.15,
                   .frequency = NoteFrequency(note.pitch),
                   .gain = 0.3f,
                   .attack = 0.005f,
                   .decay = 0.35f,
                   .release = 0.08f,
                   .vibratoRate = 5,
                   .vibratoDepth = 0.003f,
                   .partials = {{1, 1}, {2, 0.35f}, {3, 0.22f}, {4, 0.08f}, {5, 0.04f}}});
}

Buffer Stab(const Chord& chord) {
  Buffer hit = Silence(0.22);
  for (int pitch : chord.voicing)
    Add(hit, Tone{.length = 0.22,
                  .frequency = NoteFrequency(pitch),
                  .gain = 0.12f,
                  .attack = 0.003f,
                  .decay = 0.09f,
                  .release = 0.04f,
                  .partials = {{1, 1}, {2, 0.3f}, {3, 0.12f}, {4, 0.05f}}});
  return hit;
}

Buffer BassNote(int pitch) {
  // This is 0.24 s, just under half a beat, so successive bass notes do not overlap.
  return Draw(Tone{.length = BEAT * 0.48,
                   .frequency = NoteFrequency(pitch),
                   .gain = 0.42f,
                   .attack = 0.004f,
                   .decay = 0.16f,
                   .release = 0.03f,
                   .partials = {{1, 1}, {2, 0.45f}, {3, 0.15f}}});
}

Buffer Kick() {
  return Draw(Tone{.length = 0.25,
                   .frequency = 140,
                   .frequencyEnd = 45,
                   .gain = 1,
                   .attack = 0.001f,
                   .decay = 0.08f,
                   .release = 0.03f});
}

Buffer Snare(std::uint32_t seed) {
  Buffer hit = Draw(NoiseBurst{.length = 0.18,
                               .gain = 0.55f,
                               .attack = 0.001f,
                               .decay = 0.05f,
                               .release = 0.03f,
                               .filter = K::BANDPASS,
                               .frequency = 2200,
                               .q = 0.6f,
                               .seed = seed});
  Add(hit, Tone{.length = 0.1,
                .frequency = 200,
                .frequencyEnd = 160,
                .gain = 0.2f,
                .attack = 0.001f,
                .decay = 0.03f});
  return hit;
}

Buffer Hat(std::uint32_t seed) {
  return Draw(NoiseBurst{.length = 0.05,
                         .gain = 1,
                         .attack = 0.0005f,
                         .decay = 0.012f,
                         .release = 0.01f,
                         .filter = K::HIGHPASS,
                         .frequency = 7500,
                         .q = 0.7f,
                         .seed = seed});
}

// Each distinct hit is drawn once and stamped wherever it recurs, wrapping
// round the end of the loop.
class Stamps {
 public:
  explicit Stamps(Buffer& out) : out(out) {}

  // try_emplace puts an empty buffer under a new key, and fresh tells that draw must fill it. A
  // known key ignores draw, so one key must stand for one exact sound. Gain stays outside the
  // cache, which lets the same kick serve at 0.75 and 0.4.
  template <class DrawHit>
  void Place(int key, double start, float gain, DrawHit draw) {
    auto [hit, fresh] = cache.try_emplace(key);
    if (fresh) hit->second = draw();
    MixInto(out, hit->second, start, gain, true);
  }

 private:
  Buffer& out;
  std::map<int, Buffer> cache;
};

// Keys of the hits, one range per instrument.
constexpr int LEAD = 0, STAB = 10000, BASS = 20000, KICK = 30000, SNARE = 40000, HAT = 50000;
constexpr int SNARE_VARIANTS = 2, HAT_VARIANTS = 4;

}  // namespace

Buffer MusicTrack() {
  Buffer out = Silence(LENGTH);
  Stamps stamps(out);
  for (int bar = 0; bar < BARS; ++bar) {
    const int chordIndex = bar % 4;
    const Chord& chord = PROGRESSION[static_cast<std::size_t>(chordIndex)];
    for (int beat = 0; beat < 4; ++beat) {
      const double at = (bar * 4 + beat) * BEAT;
      const double offBeat = at + BEAT / 2;
      stamps.Place(BASS + chord.root, at, 1, [&] { return BassNote(chord.root); });
      stamps.Place(BASS + chord.root + 12, offBeat, 1, [&] { return BassNote(chord.root + 12); });
      stamps.Place(STAB + chordIndex, offBeat, 1, [&] { return Stab(chord); });
      if (beat % 2 == 0) {
        stamps.Place(KICK, at, 0.75f, Kick);
      } else {
        // bar * 2 is even, so beat 1 gets variant 0 and beat 3 gets variant 1 in each bar.
        const int variant = (bar * 2 + beat / 2) % SNARE_VARIANTS;
        stamps.Place(SNARE + variant, at, 1,
                     [&] { return Snare(300 + static_cast<std::uint32_t>(variant)); });
      }
      // With four variants this equals the beat number. The off-beat takes the next one, wrapping
      // from 3 to 0, so neighbouring hats differ.
      const int hat = (bar * 4 + beat) % HAT_VARIANTS;
      stamps.Place(HAT + hat, at, 0.22f, [&] { return Hat(310 + static_cast<std::uint32_t>(hat)); });
      stamps.Place(HAT + (hat + 1) % HAT_VARIANTS, offBeat, 0.14f,
                   [&] { return Hat(310 + static_cast<std::uint32_t>((hat + 1) % HAT_VARIANTS)); });
    }
    // A softer extra kick halfway between beats 2 and 3, counting from 0.
    stamps.Place(KICK, (bar * 4 + 2.5) * BEAT, 0.4f, Kick);
  }
  // The key packs pitch and length in quarter beats: pitch 76 for half a beat gives 7602. Lengths
  // must be multiples of a quarter beat and pitches below 100, or different notes would share a
  // key or reach the STAB range.
  for (const Note& note : MELODY)
    stamps.Place(LEAD + note.pitch * 100 + static_cast<int>(note.beats * 4), note.beat * BEAT, 1,
                 [&] { return LeadNote(note); });
  Normalize(out, 0.8f);
  return out;
}

}  // namespace vel::sound
