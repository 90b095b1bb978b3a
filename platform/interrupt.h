// The operator's interrupt key, Ctrl-C.
#pragma once

#include <string_view>

/// Has `handler` run when the key is pressed; a system call that is waiting then fails.
/// False if the host refuses.
bool on_interrupt(void (*handler)(int));

/// Writes the message to standard error and ends the process at once, with status 1.
/// Safe inside a handler.
[[noreturn]] void exit_from_handler(std::string_view message);
