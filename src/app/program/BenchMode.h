#pragma once
#include <iosfwd>

#include "app/program/CommandLine.h"

namespace vel {

// Lets the bot play from the chosen level for a number of frames and prints
// one JSON line: update and frame times, allocations per frame of steady play
// and resident memory. Plays in a window when one can open (a display, or the
// offscreen driver asked for), headless otherwise or when --headless says so.
int RunBench(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace vel
