// What acts on the events of all tracepoints.
#pragma once

extern "C" {

/// While all tracing is off, entries and exits neither count, time, push nor pop.
void vr_set_all_off(bool off);

/// Makes the next `events` entries and exits print nothing.
void vr_set_skip(long events);

/// Credits the time since the last event to the open routines now, and not at the next event.
void vr_settle_time();
}
