#include "runtime/timer.h"

#include <cstdlib>
#include <ctime>

namespace {

constexpr long kTicksPerSecond = 1000;
constexpr long kNanosecondsPerTick = 1'000'000;

bool running;
timespec now;       // the clock's latest reading
timespec taken_at;  // its reading when the counter was last taken
timespec stopped_at;

// The coarse clock moves only at the kernel's own tick, but is several times cheaper to read than
// the precise one, and every traced call reads it twice.
void read_clock() { clock_gettime(CLOCK_MONOTONIC_COARSE, &now); }

long whole_ticks(const timespec& time) {
  return time.tv_sec * kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick;
}

// The counter. Each reading is rounded on its own, so the part of a tick that one take leaves out
// goes to the next.
long vr_elapsed() { return whole_ticks(now) - whole_ticks(taken_at); }

[[gnu::cold, gnu::noinline]] long take_counter() {
  if (!running) now = stopped_at;
  const long ticks = vr_elapsed();
  taken_at = now;
  return ticks;
}

}  // namespace

void vr_timer_start() {
  if (running) return;
  running = true;
  read_clock();
  taken_at = now;
  std::atexit(vr_timer_stop);
}

long vr_timer_take() {
  read_clock();
  if (now.tv_nsec == taken_at.tv_nsec && now.tv_sec == taken_at.tv_sec) [[likely]] {
    return 0;
  }
  return take_counter();
}

void vr_timer_stop() {
  running = false;
  read_clock();
  stopped_at = now;
}
