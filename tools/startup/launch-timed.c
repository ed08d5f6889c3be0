/* launch-timed FILE COMMAND [ARG...]: runs the command and prints two figures
   in milliseconds from just before it started: to the monotonic time it wrote
   to FILE (first-swap.c writes it; "none" when it wrote none), and to its exit. */
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long NowNs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s FILE COMMAND [ARG...]\n", argv[0]);
    return 2;
  }
  remove(argv[1]);
  const long long start = NowNs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) return 1;
  const long long ended = NowNs();
  FILE* in = fopen(argv[1], "r");
  long long swapped = 0;
  const int read = in && fscanf(in, "%lld", &swapped) == 1;
  if (in) fclose(in);
  if (read)
    printf("%.1f", (double)(swapped - start) / 1e6);
  else
    printf("none");
  printf(" %.1f\n", (double)(ended - start) / 1e6);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
