// The timer counts ticks of one millisecond. It only reads the host's monotonic clock: with no
// signal and no thread, it cannot disturb the program's sleeps, alarms, system calls or forks.
#pragma once

#ifdef VR_NO_TIMING
constexpr bool kTiming = false;
#else
constexpr bool kTiming = true;
#endif

extern "C" {

/// Starts the count, and has it stopped when the program ends. Does nothing while it runs.
void vr_timer_start();

/// Gives the ticks since the last take and zeroes the counter, in one step, so that no tick is
/// lost or counted twice. While the timer is stopped no more are added.
long vr_timer_take();

void vr_timer_stop();
}
