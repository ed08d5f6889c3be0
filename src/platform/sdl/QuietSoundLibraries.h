#pragma once

namespace vel {

// Keeps OpenAL Soft and ALSA from writing their own diagnostics to standard
// error while they look for a sound card, so a machine without one shows only
// the game's line. A user who sets ALSOFT_LOGLEVEL (to anything but empty)
// gets the libraries' full say, ALSA's included. Call before the device opens.
void QuietSoundLibraries();

}  // namespace vel
