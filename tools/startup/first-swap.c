/* Preloaded into the game by measure-startup.sh: at the first buffer swap it
   writes the monotonic clock, in nanoseconds, to $VELLORIN_FIRST_SWAP_FILE. The
   game itself is not changed, so any build of it can be measured. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*) = NULL;
  static int swapped = 0;
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  real(window);
  if (swapped) return;
  swapped = 1;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* path = getenv("VELLORIN_FIRST_SWAP_FILE");
  FILE* out = path ? fopen(path, "w") : NULL;
  if (!out) return;
  fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  fclose(out);
}
