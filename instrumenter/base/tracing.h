// The instrumenter traces itself: in vrins-trace its main routines carry the kit's macros.
#pragma once

#include "vr.h"

#ifdef VR_PLAIN
#define TRACE_ROUTINE() ((void)0)
#else
/// Runs the exit macro, whichever way its routine is left.
struct RoutineExit {
  const char* name;
  ~RoutineExit() { TICKX(name); }
};

/// Makes the enclosing routine a tracepoint of its own name.
#define TRACE_ROUTINE() \
  TICKB(__func__);      \
  const RoutineExit routine_exit { __func__ }
#endif
