#pragma once
#include <iosfwd>

#include "app/program/CommandLine.h"
#include "app/replay/Replay.h"

namespace vel {

// Renders a replay offscreen at fixed steps into a WebM clip, VP9 with the
// game's sounds in Opus, with a progress line on a terminal. Ctrl+C stops it
// and removes the half-written clip.
int ExportClip(const Replay& replay, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace vel
