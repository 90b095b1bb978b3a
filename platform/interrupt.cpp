/*
 * Sets a handler for SIGINT, and gives it a way out made only of calls that POSIX allows in a
 * handler.
 */
#include "platform/interrupt.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

bool on_interrupt(void (*handler)(int)) {
  // The flags stay zero, without SA_RESTART, so a waiting read fails instead of resuming.
  struct sigaction action {};
  action.sa_handler = handler;
  return sigaction(SIGINT, &action, nullptr) == 0;
}

void exit_from_handler(std::string_view message) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message.data(), message.size());
  _exit(EXIT_FAILURE);
}
