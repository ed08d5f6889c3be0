#pragma once

namespace vel {

// Ctrl+C and SIGTERM ask the program to stop; its loops look and quit as the
// window's close button does, so the player data is saved.
void CatchStopSignals();
bool StopRequested();

}  // namespace vel
