// The output routines. They write through the program's own standard output stream, so that trace
// lines and the program's lines appear in the order in which they were made.
#include "runtime/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <utility>

bool vr_printing;

namespace {

bool bypassing;

}  // namespace

// A failed write is the stream's business: the traced program must not find it in errno.
void vr_format(const char* format, ...) {
  const int saved_errno = errno;
  const bool was_printing = std::exchange(vr_printing, true);
  std::va_list arguments;
  va_start(arguments, format);
  if (bypassing) {
    std::fflush(stdout);  // what the program has printed comes first
    vdprintf(STDOUT_FILENO, format, arguments);
  } else {
    std::vprintf(format, arguments);
  }
  va_end(arguments);
  vr_printing = was_printing;
  errno = saved_errno;
}

void vr_bypass_stream(bool bypass) { bypassing = bypass; }

const char* vr_printable(const char* text) { return text != nullptr ? text : "(null)"; }

void vr_cout(int character) { vr_format("%c", character); }

void vr_sout(const char* text) { vr_format("%s", vr_printable(text)); }

void vr_sout2(const char* first, const char* second) {
  vr_sout(first);
  vr_sout(second);
}

void vr_sout3(const char* first, const char* second, const char* third) {
  vr_sout2(first, second);
  vr_sout(third);
}

void vr_sout_right(int width, const char* text) {
  vr_format("%*s", width > 0 ? width : 0, vr_printable(text));
}

void vr_lpout() { vr_sout("("); }
void vr_csout() { vr_sout(", "); }
void vr_rpout() { vr_sout(")\n"); }

const char* vr_sbout(int value) { return value != 0 ? "TRUE" : "FALSE"; }

void vr_bout(int value) { vr_sout(vr_sbout(value)); }
void vr_iout(int value) { vr_format("%d", value); }
void vr_lout(long value) { vr_format("(long) %ld", value); }
void vr_uiout(unsigned value) { vr_format("(unsigned) %u", value); }
void vr_ulout(unsigned long value) { vr_format("(unsigned long) %lu", value); }
void vr_pout(const volatile void* value) { vr_format("(pointer) %p", const_cast<void*>(value)); }
void vr_fout(double value) { vr_format("%f", value); }
void vr_dout(double value) { vr_fout(value); }
