#pragma once

namespace vel {

// Ctrl+C, SIGTERM and SIGHUP (the terminal going away) ask the program to
// stop. Once a game runs, the frame a stop arrives in quits as the window's
// close button does: the quit is announced and the player data saved, and the
// program's loops, scripts and the bench end there.
void CatchStopSignals();
bool StopRequested();
// The signal that asked, 0 before one did.
int StopSignalNumber();
void QuitGameOnStopSignal();

}  // namespace vel
