#pragma once

namespace vel {

// Starts SDL's video. Where no Wayland display can be reached (none named and
// no runtime folder to find one in), the Wayland client library would write
// its own complaint about the runtime folder while SDL looks; that look is
// made with standard error shut, so a machine without a display shows only
// the game's line. Returns what SDL_InitSubSystem returns.
int StartVideoQuietly(unsigned int subsystems);

}  // namespace vel
