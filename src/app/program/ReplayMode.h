#pragma once
#include <iosfwd>

#include "app/program/CommandLine.h"

namespace vel {

// --replay FILE: plays a kept run again in the window, or headless, printing
// a state dump each time the game state moves and one at the end; with
// --export, renders it into a video clip instead. 1 when the file cannot be
// played or the run goes another way than it went.
int RunReplay(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace vel
