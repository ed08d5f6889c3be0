#pragma once
#include "art/sound/Synth.h"
#include "config/SoundLevels.h"

// Measuring and setting how loud a clip is heard, rather than how high its
// peaks go.
namespace vel::sound {

// Integrated loudness in LUFS (ITU-R BS.1770, gated as EBU R128 asks) of a
// mono clip. A clip shorter than one 400 ms gating block is measured as that
// block with silence after it, as the ear hears a short sound in a quiet room.
// Minus infinity for silence.
double IntegratedLoudness(const synth::Buffer& samples);

enum class ClipShape { ONE_SHOT, LOOP };

// Scales the clip to its category's loudness. A one-shot's peaks are limited
// under the sample-peak ceiling; a loop, which a limiter would leave with a
// seam, is only ever scaled, as far as the ceiling lets it.
void LevelTo(synth::Buffer& samples, SoundCategory category, ClipShape shape);

float DecibelsToGain(float decibels);

}  // namespace vel::sound
