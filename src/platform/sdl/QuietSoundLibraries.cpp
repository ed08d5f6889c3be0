#include "platform/sdl/QuietSoundLibraries.h"

#include <dlfcn.h>

#include <cstdlib>

namespace vel {

namespace {

extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

void QuietSoundLibraries() {
  if (const char* level = std::getenv("ALSOFT_LOGLEVEL"); level && *level) return;
  ::setenv("ALSOFT_LOGLEVEL", "0", 1);
  // OpenAL Soft loads ALSA by name when it probes; the same library loaded
  // here first is the one it gets, and stays loaded with its handler set. The
  // game does not link ALSA: without it there is nothing to quieten.
  void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(IgnoreAlsaMessage);
  }
}

}  // namespace vel
