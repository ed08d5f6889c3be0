/*
 * Renders the short one-shot sounds of the interface from the synth building blocks. Each public
 * function fills a silent buffer, through Knock or Bloop or with a tone of its own, and passes it
 * to Finish, which fades the edges and then scales to a peak. The gains inside a recipe therefore
 * set only the balance between its parts, while the peak given to Finish sets the level.
 */
#include "art/sound/SoundRecipes.h"

namespace vel::sound {

using namespace synth;

namespace {

// A soft wooden knock: a falling sine with a little second harmonic.
Buffer Knock(float from, float to, double length, float decay) {
  Buffer out = Silence(length);
  // Designated initializers must keep the order in which Tone declares its fields; those left out
  // keep their defaults.
  Add(out, Tone{.length = length,
                .frequency = from,
                .frequencyEnd = to,
                .gain = 1,
                .attack = 0.001f,
                .decay = decay,
                .partials = {{1, 1}, {2, 0.25f}, {3.1f, 0.08f}}});
  Add(out, NoiseBurst{.length = 0.006,
                      .gain = 0.35f,
                      .attack = 0.0005f,
                      .decay = 0.0015f,
                      .filter = Biquad::Kind::HIGHPASS,
                      .frequency = 3000,
                      .seed = 11});
  return out;
}

// A sweep for pop-ups: a bubbly sine glide with a touch of shimmer.
Buffer Bloop(float from, float to, double length) {
  Buffer out = Silence(length);
  // The decay follows the length: 0.16 s gives 0.096 s, so the level is down to about a fifth when
  // the tone ends.
  Add(out, Tone{.length = length,
                .frequency = from,
                .frequencyEnd = to,
                .gain = 1,
                .attack = 0.006f,
                .decay = static_cast<float>(length) * 0.6f,
                .release = 0.03f,
                .partials = {{1, 1}, {2, 0.18f}, {3, 0.05f}}});
  return out;
}

}  // namespace

Buffer ButtonClick() {
  Buffer out = Knock(1500, 900, 0.07, 0.014f);
  return Finish(std::move(out), 0.8f, 0.01);
}

Buffer BackButtonClick() {
  // Two taps stepping down: the click, going back.
  Buffer out = Silence(0.1);
  MixInto(out, Knock(1100, 700, 0.05, 0.012f), 0, 1);
  // Starts 12 ms before the first tap ends and stops at 0.098 s, just inside the 0.1 s buffer;
  // without wrap, a longer tap would be cut off.
  MixInto(out, Knock(800, 500, 0.06, 0.016f), 0.038, 0.9f);
  return Finish(std::move(out), 0.8f, 0.01);
}

Buffer ScrollViewTick() {
  Buffer out = Silence(0.025);
  Add(out, Tone{.length = 0.025,
                .frequency = 3200,
                .gain = 1,
                .attack = 0.0005f,
                .decay = 0.004f,
                .partials = {{1, 1}, {1.5f, 0.3f}}});
  return Finish(std::move(out), 0.6f, 0.004, 0.0003);
}

Buffer Countdown() {
  // The buffer outlasts the tone by 20 ms, so the 10 ms fade-out in Finish falls on silence and
  // leaves the tone's own release alone.
  Buffer out = Silence(0.22);
  Add(out, Tone{.length = 0.2,
                .frequency = NoteFrequency(81),  // A5
                .gain = 1,
                .attack = 0.004f,
                .decay = 0.25f,
                .release = 0.04f,
                .partials = {{1, 1}, {2, 0.12f}, {3, 0.2f}, {5, 0.06f}}});
  return Finish(std::move(out), 0.75f, 0.01);
}

Buffer PopupAppear() {
  Buffer out = Bloop(380, 1150, 0.16);
  return Finish(std::move(out), 0.7f, 0.015, 0.001);
}

Buffer PopupDisappear() {
  Buffer out = Bloop(1000, 360, 0.16);
  return Finish(std::move(out), 0.7f, 0.015, 0.001);
}

}  // namespace vel::sound
