// The ways a run ends.
#pragma once

/// Writes out all text that is no longer held, and closes the output if it is open.
void sysend();

/// As `sysend`, then exits with status 1.
[[noreturn]] void sys_abort();

/// Has the operator's interrupt end the run at once, with status 1: the output is incomplete.
void sys_catch();
