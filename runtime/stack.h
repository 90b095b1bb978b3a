// The call stack: the routines that were entered and not yet left, which share the time that
// passes.
#pragma once

#include "runtime/table.h"

extern "C" {

/// The number of routines entered and not yet left.
extern long vr_depth;

/// Credits `ticks` to the routines on the stack, if there are any.
void vr_credit(long ticks);

/// Credits `ticks` to the routines on the stack, then puts `record` on top.
void vr_push(vr_tracepoint* record, long ticks);

/// Credits `ticks` to the routines on the stack, then takes the top one off and returns it.
/// Ends the program if that is not the routine called `name`. The stack must not be empty.
vr_tracepoint* vr_pop(const char* name, long ticks);
}
