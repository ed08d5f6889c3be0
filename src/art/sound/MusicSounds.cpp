/*
 * Renders the music loop by walking a fixed arrangement bar by bar and mixing short synthesized
 * notes and drum hits into one buffer. SECTION_BARS and ARRANGEMENTS run in parallel in the order
 * of Part, giving each section its length and its layers, so the three must change together.
 * Stamps draws a hit when its key first comes up and reuses those samples afterwards.
 * MusicSections works out its times from the same bar table, so they follow any change to the
 * arrangement.
 */
#include "art/sound/SoundRecipes.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>

namespace vel::sound {

using namespace synth;

namespace {

using K = Biquad::Kind;

// A bouncy tune at 120 beats a minute in C major, 64 bars of four beats: a
// light intro, the main theme over C G Am F, a contrasting part over F G Em Am
// Dm G C, the theme's return with a bell line over it, and a light tag whose
// last bars match the intro's first, so the loop joins with nothing changing.
constexpr double BEAT = 0.5;
constexpr int BEATS_PER_BAR = 4;

// Pitches are MIDI note numbers, 60 being middle C. The root also serves as the cache key of the
// chord's bass notes and stab, so each chord needs a root of its own.
struct Chord {
  int root;                    // bass note
  std::array<int, 3> voicing;  // middle-register stab
};
// The voicings are inverted to stay between 57 and 67, so the stabs move by small steps from chord
// to chord.
constexpr Chord C{48, {60, 64, 67}}, G{43, {59, 62, 67}}, AM{45, {57, 60, 64}}, F{41, {57, 60, 65}},
    EM{40, {59, 64, 67}}, DM{38, {57, 62, 65}};
constexpr std::array<Chord, 4> THEME_CHORDS{C, G, AM, F};
constexpr std::array<Chord, 8> CONTRAST_CHORDS{F, G, EM, AM, DM, G, C, C};

// What plays in a section.
struct Arrangement {
  // The span owns nothing; it views the chord arrays above, which live as long as the program.
  std::span<const Chord> chords;  // one a bar, over and over
  bool drums = false;
  bool halfTime = false;  // kick on one, snare on three
  bool theme = false;
  bool contrast = false;
  bool bells = false;
};

enum Part { INTRO_LIGHT = 0, INTRO_DRUMS, MAIN, CONTRAST, RETURN, TAG_DRUMS, TAG_LIGHT };
// A section that plays a phrase needs a multiple of PHRASE_BARS here, or the phrase's last repeat
// runs on into the next section.
constexpr std::array<int, 7> SECTION_BARS{4, 4, 16, 16, 16, 4, 4};
constexpr std::array<Arrangement, 7> ARRANGEMENTS{{
    {.chords = THEME_CHORDS},
    {.chords = THEME_CHORDS, .drums = true},
    {.chords = THEME_CHORDS, .drums = true, .theme = true},
    {.chords = CONTRAST_CHORDS, .drums = true, .halfTime = true, .contrast = true},
    {.chords = THEME_CHORDS, .drums = true, .theme = true, .bells = true},
    {.chords = THEME_CHORDS, .drums = true},
    {.chords = THEME_CHORDS},
}};

constexpr int TotalBars() {
  int bars = 0;
  for (int b : SECTION_BARS) bars += b;
  return bars;
}
constexpr int BARS = TotalBars();
// 64 bars * 4 beats * 0.5 s = 128 s.
constexpr double LENGTH = BARS * BEATS_PER_BAR * BEAT;

struct Note {
  // The onset, counted from the start of the phrase, and the length, both in beats.
  double beat, beats;
  int pitch;
};
// Eight bars each; a section of sixteen plays its phrase twice.
constexpr auto THEME = std::to_array<Note>({
    {0, .5, 76},    {.5, .5, 79},  {1, 1, 84},     {2, .5, 83},   {2.5, .5, 81},  {3, 1, 79},
    {4, .5, 74},    {4.5, .5, 79}, {5, 1, 83},     {6, .5, 81},   {6.5, .5, 79},  {7, 1, 74},
    {8, .5, 72},    {8.5, .5, 76}, {9, 1, 81},     {10, .5, 79},  {10.5, .5, 76}, {11, 1, 72},
    {12, 1, 77},    {13, .5, 76},  {13.5, .5, 77}, {14, 2, 81},   {16, .5, 76},   {16.5, .5, 79},
    {17, 1, 84},    {18, .5, 86},  {18.5, .5, 84}, {19, 1, 79},   {20, .5, 83},   {20.5, .5, 81},
    {21, 1, 79},    {22, .5, 81},  {22.5, .5, 83}, {23, 1, 86},   {24, 1, 84},    {25, .5, 81},
    {25.5, .5, 77}, {26, 1, 81},   {27, 1, 79},    {28, 1.5, 79}, {29.5, .5, 77}, {30, .5, 76},
    {30.5, .5, 74}, {31, .5, 71},  {31.5, .5, 74},
});
// Longer notes, lower, moving against the chords.
constexpr auto CONTRAST_PHRASE = std::to_array<Note>({
    {0, 1.5, 77},  {1.5, .5, 76},  {2, 2, 72},  {4, 1.5, 74},  {5.5, .5, 76},  {6, 2, 79},
    {8, 1, 79},    {9, 1, 76},     {10, 2, 71}, {12, 1.5, 72}, {13.5, .5, 74}, {14, 2, 76},
    {16, 1.5, 77}, {17.5, .5, 76}, {18, 1, 74}, {19, 1, 72},   {20, 1, 71},    {21, 1, 74},
    {22, 2, 79},   {24, 2, 76},    {26, 1, 74}, {27, 1, 72},   {28, 3.5, 72},
});
constexpr int PHRASE_BARS = 8;

// Renders one tone into a buffer of just its own length. Callers leave the tone's start unset,
// since Stamps decides where the hit goes in the track.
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
  // The note outlasts its slot so that it overlaps the next one: half a beat gives 0.5 * 0.5 *
  // 0.95 + 0.15 = 0.3875 s in a slot of 0.25 s.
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
  // 0.24 s, just short of the 0.25 s between bass notes, so they never overlap and blur the low
  // end.
  return Draw(Tone{.length = BEAT * 0.48,
                   .frequency = NoteFrequency(pitch),
                   .gain = 0.42f,
                   .attack = 0.004f,
                   .decay = 0.16f,
                   .release = 0.03f,
                   .partials = {{1, 1}, {2, 0.45f}, {3, 0.15f}}});
}

Buffer BellNote(int pitch) {
  return Draw(Tone{.length = 0.4,
                   .frequency = NoteFrequency(pitch),
                   .gain = 0.1f,
                   .attack = 0.002f,
                   .decay = 0.12f,
                   .release = 0.05f,
                   .partials = {{1, 1}, {2.0f, 0.4f}, {4.16f, 0.15f}}});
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
  // A short falling tone gives the noise a drum's body. It ends at 0.1 s, inside the 0.18 s buffer
  // the burst has sized.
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

  // A key must stand for one sound only: once it is cached, draw is ignored and the first hit
  // plays again. The gain is applied at mixing and is not cached, so one hit can recur at
  // different strengths. Draw runs before Place returns, if at all, so a lambda may capture the
  // caller's locals by reference.
  template <class DrawHit>
  void Place(int key, double start, float gain, DrawHit draw) {
    auto [hit, fresh] = cache.try_emplace(key);
    if (fresh) hit->second = draw();
    MixInto(out, hit->second, start, gain, true);
  }

 private:
  // Not owned: the track buffer must outlive the stamps.
  Buffer& out;
  std::map<int, Buffer> cache;
};

// Keys of the hits, one range per instrument.
constexpr int LEAD = 0, STAB = 10000, BASS = 20000, KICK = 30000, SNARE = 40000, HAT = 50000, BELL = 60000;
// Variants differ only in their noise seed, so that neighbouring hits do not sound like exact
// copies.
constexpr int SNARE_VARIANTS = 2, HAT_VARIANTS = 4;

void PlaceDrums(Stamps& stamps, int bar, const Arrangement& part) {
  for (int beat = 0; beat < BEATS_PER_BAR; ++beat) {
    const double at = (bar * BEATS_PER_BAR + beat) * BEAT;
    const double offBeat = at + BEAT / 2;
    const int hat = (bar * BEATS_PER_BAR + beat) % HAT_VARIANTS;
    stamps.Place(HAT + hat, at, 0.22f, [&] { return Hat(310 + static_cast<std::uint32_t>(hat)); });
    // The off-beat hat takes the variant after the beat's own, so the two differ: on the last beat
    // of a bar, variant 3 is followed by (3 + 1) % 4 = 0.
    const int nextHat = (hat + 1) % HAT_VARIANTS;
    stamps.Place(HAT + nextHat, offBeat, 0.14f,
                 [&] { return Hat(310 + static_cast<std::uint32_t>(nextHat)); });
    // The hats above play in every section; only the kick and snare wait for the drums flag.
    if (!part.drums) continue;
    // Beats count from 0: in normal time the kick falls on 0 and 2 and the snare on 1 and 3, in
    // half time the kick on 0 and the snare on 2.
    const bool kick = part.halfTime ? beat == 0 : beat % 2 == 0;
    const bool snare = part.halfTime ? beat == 2 : beat % 2 == 1;
    if (kick) stamps.Place(KICK, at, 0.75f, Kick);
    if (snare) {
      const int variant = (bar * 2 + beat / 2) % SNARE_VARIANTS;
      stamps.Place(SNARE + variant, at, 1, [&] { return Snare(300 + static_cast<std::uint32_t>(variant)); });
    }
  }
  // A softer kick half a beat after the third beat pushes the bar along, in half time as well.
  if (part.drums) stamps.Place(KICK, (bar * BEATS_PER_BAR + 2.5) * BEAT, 0.4f, Kick);
}

void PlaceHarmony(Stamps& stamps, int bar, int barInSection, const Arrangement& part) {
  // Counting bars within the section starts the chords afresh with each one. In the contrasting
  // part, bar 9 takes chord 9 % 8 = 1, which is G.
  const Chord& chord = part.chords[static_cast<std::size_t>(barInSection) % part.chords.size()];
  for (int beat = 0; beat < BEATS_PER_BAR; ++beat) {
    const double at = (bar * BEATS_PER_BAR + beat) * BEAT;
    const double offBeat = at + BEAT / 2;
    // The bass bounces between the root on the beat and the octave above on the off-beat, where
    // the stab sounds too: for C, 48 then 60.
    stamps.Place(BASS + chord.root, at, 1, [&] { return BassNote(chord.root); });
    stamps.Place(BASS + chord.root + 12, offBeat, 1, [&] { return BassNote(chord.root + 12); });
    stamps.Place(STAB + chord.root, offBeat, 1, [&] { return Stab(chord); });  // no two chords share a root
    if (part.bells) {
      // Up and down the chord an octave over the stab, on every eighth.
      constexpr std::array<std::size_t, 4> ORDER{0, 1, 2, 1};
      for (int half = 0; half < 2; ++half) {
        // On beat 1 of a C bar, 1 * 2 + 0 = 2 picks 67, raised to 79; the next eighth has index 3,
        // which goes back to 64, raised to 76.
        const int pitch = chord.voicing[ORDER[static_cast<std::size_t>(beat * 2 + half) % ORDER.size()]] + 12;
        stamps.Place(BELL + pitch, at + half * BEAT / 2, 1, [&] { return BellNote(pitch); });
      }
    }
  }
}

template <std::size_t N>
void PlacePhrase(Stamps& stamps, int firstBar, int bars, const std::array<Note, N>& phrase) {
  for (int repeat = 0; repeat * PHRASE_BARS < bars; ++repeat) {
    // The phrase's first beat in the whole track. The main theme starts at bar 8 and runs 16 bars,
    // so its two repeats begin at beats 32 and 64.
    const double origin = (firstBar + repeat * PHRASE_BARS) * BEATS_PER_BAR;
    // The key joins the pitch and the length in quarter beats, the two things LeadNote depends on:
    // pitch 76 for half a beat gives 7602. Lengths must therefore be whole quarters of a beat, and
    // pitches must stay under 100 to keep clear of the stab keys at 10000.
    for (const Note& note : phrase)
      stamps.Place(LEAD + note.pitch * 100 + static_cast<int>(note.beats * 4), (origin + note.beat) * BEAT, 1,
                   [&] { return LeadNote(note); });
  }
}

}  // namespace

const std::array<MusicSection, 4>& MusicSections() {
  static const std::array<MusicSection, 4> sections = [] {
    // Adds up the bars before a section: MAIN comes after 4 + 4 bars, so the theme starts at bar
    // 8, or 16 s.
    const auto barOf = [](int section) {
      int bar = 0;
      for (int i = 0; i < section; ++i) bar += SECTION_BARS[static_cast<std::size_t>(i)];
      return bar;
    };
    const double bar = BEATS_PER_BAR * BEAT;
    return std::array<MusicSection, 4>{{
        {"intro", 0, barOf(MAIN) * bar},
        {"theme", barOf(MAIN) * bar, SECTION_BARS[MAIN] * bar},
        {"contrast", barOf(CONTRAST) * bar, SECTION_BARS[CONTRAST] * bar},
        {"return", barOf(RETURN) * bar, SECTION_BARS[RETURN] * bar},
    }};
  }();
  return sections;
}

double MusicBarSeconds() { return BEATS_PER_BAR * BEAT; }

Buffer MusicTrack() {
  Buffer out = Silence(LENGTH);
  Stamps stamps(out);
  int firstBar = 0;
  for (std::size_t section = 0; section < ARRANGEMENTS.size(); ++section) {
    const Arrangement& part = ARRANGEMENTS[section];
    const int bars = SECTION_BARS[section];
    // Drums and harmony are placed by the bar's number in the whole track; the harmony also needs
    // its number within the section to choose the chord.
    for (int i = 0; i < bars; ++i) {
      PlaceDrums(stamps, firstBar + i, part);
      PlaceHarmony(stamps, firstBar + i, i, part);
    }
    // Phrases are placed once a section, outside the bar loop, because PlacePhrase does its own
    // repeating.
    if (part.theme) PlacePhrase(stamps, firstBar, bars, THEME);
    if (part.contrast) PlacePhrase(stamps, firstBar, bars, CONTRAST_PHRASE);
    firstBar += bars;
  }
  // The mix is returned at its raw level; levelling it is left to the caller.
  return out;
}

}  // namespace vel::sound
