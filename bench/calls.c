/* Times a trivial call, made from a given depth, and prints its cost in nanoseconds. Built plain
 * with -pg, or with the kit's macros, the same loop measures each way of counting calls.
 *
 * usage: calls <depth> <number of calls>
 */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "vr.h"

static double now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return time.tv_sec * 1e9 + time.tv_nsec;
}

__attribute__((noipa)) static int leaf(int value) {
  TICKB("leaf");
  RETURN_INT("leaf", value + 1);
}

/* The loop runs in the innermost of `frames` calls. */
__attribute__((noipa)) static int descend(int frames, int calls) {
  int made = 0;

  TICKB("descend");
  if (frames > 1) RETURN_INT("descend", descend(frames - 1, calls));
  while (made < calls) made = leaf(made);
  RETURN_INT("descend", made);
}

int main(int argc, char** argv) {
  double start;
  int calls;

  if (argc != 3) return EXIT_FAILURE;
  VR_INIT();
  start = now();
  calls = descend(atoi(argv[1]) - 1, atoi(argv[2]));
  printf("%.2f\n", (now() - start) / calls);
  return EXIT_SUCCESS;
}
