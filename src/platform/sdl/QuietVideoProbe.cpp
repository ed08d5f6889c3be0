/*
 * Starts SDL subsystems, pointing standard error at /dev/null during the call when no Wayland
 * display seems reachable.
 */
#include "platform/sdl/QuietVideoProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace vel {

namespace {

bool WaylandIsReachable() {
  // A named display is taken at its word, without trying to connect.
  if (const char* display = std::getenv("WAYLAND_DISPLAY"); display && *display) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat info {};
  return runtime && *runtime && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int StartVideoQuietly(unsigned int subsystems) {
  if (WaylandIsReachable()) return SDL_InitSubSystem(subsystems);
  // The copy is what standard error is restored from. If either descriptor cannot be had, SDL
  // starts with its messages showing.
  const int savedError = ::dup(STDERR_FILENO);
  const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (savedError < 0 || nothing < 0) {
    if (savedError >= 0) ::close(savedError);
    if (nothing >= 0) ::close(nothing);
    return SDL_InitSubSystem(subsystems);
  }
  ::dup2(nothing, STDERR_FILENO);
  const int result = SDL_InitSubSystem(subsystems);
  ::dup2(savedError, STDERR_FILENO);
  ::close(savedError);
  ::close(nothing);
  return result;
}

}  // namespace vel
