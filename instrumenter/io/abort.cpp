#include "io/abort.h"

#include <cstdio>
#include <cstdlib>

#include "base/tracing.h"
#include "io/hold.h"
#include "io/output.h"
#include "platform/interrupt.h"

namespace {

constexpr int kSignalFailedStatus = 255;

void sys_break(int /*signal*/) { exit_from_handler("\nVRINS terminated by operator\n"); }

}  // namespace

void sysend() {
  TRACE_ROUTINE();
  syssput(sys_undivert());
  sysoclose();
}

void sys_abort() {
  sysend();
  std::exit(EXIT_FAILURE);
}

void sys_catch() {
  if (on_interrupt(sys_break)) return;
  std::fputs("\nsignal failed.\n", stderr);
  std::exit(kSignalFailedStatus);
}
