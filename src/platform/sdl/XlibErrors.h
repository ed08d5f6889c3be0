#pragma once

namespace vel {

// Xlib ends the program on an X error by default, before anything is saved.
// Once watched, a protocol error (such as another client destroying the
// window) is noted, so the device quits the usual way and the game saves;
// losing the connection to the X server, after which Xlib ends the process
// whatever its handler does, announces quitting at once so the data is saved
// first.
void WatchXlibErrors();
// True once a protocol error has been seen.
bool XlibErrorSeen();

}  // namespace vel
