// Start-up, and the on/off control. An on/off argument is a prefix, an optional count, and a name
// or pattern; the count holds back so many events of that name or, without one, of any name.
#include <climits>
#include <cstdlib>

#include "platform/ascii.h"
#include "runtime/events.h"
#include "runtime/output.h"
#include "runtime/report.h"
#include "runtime/table.h"
#include "runtime/timer.h"

namespace {

bool initialised;

// Reads the digits at the front of the text. A count too large for a long saturates.
long take_count(const char*& text) {
  long count = 0;
  for (; is_digit(*text); ++text) {
    const int digit = *text - '0';
    count = count > (LONG_MAX - digit) / 10 ? LONG_MAX : 10 * count + digit;
  }
  return count;
}

void vr_onoff(const char* text, bool on) {
  const char* vr_macro = on ? "TRACE_ON" : "TRACE_OFF";
  if (text == nullptr) return vr_check(vr_macro, text);  // which rejects it
  const long vr_pending = take_count(text);
  if (*text == '\0') {
    vr_set_skip(vr_pending);
    return;
  }
  vr_check(vr_macro, text);
  if (vr_is_wild(text)) {
    vr_add_wildcard(text, on);
    if (vr_pending != 0) vr_sout("disable count ignored in wildcard\n");
    return;
  }
  vr_tracepoint* record = vr_lookup("VR_ON, VR_OFF or VR_PARSE", text, vr_pending);
  record->tracing = on;
  if (!on && record->disable != 0) {
    record->disable = 0;
    vr_sout("disable count ignored after off prefix\n");
  }
}

void switch_tracing(const char* text, bool on) {
  const char* action = on ? "Enabling" : "Disabling";
  if (vr_equal("trace", text)) {
    vr_sout2(action, " ALL tracing...\n");
    vr_set_all_off(!on);
  } else {
    vr_format("%s trace of %s\n", action, vr_printable(text));
    vr_onoff(text, on);
  }
}

// Applies the argument if it begins with the prefix.
bool apply_argument(const char* argument, const char* prefix, bool on) {
  const char* rest = argument != nullptr ? vr_prefix(prefix, argument) : nullptr;
  if (rest == nullptr) return false;
  if (*rest == '\0') {
    vr_sout3("Lone '", prefix, "'\n");
    std::exit(EXIT_FAILURE);
  }
  switch_tracing(rest, on);
  return true;
}

}  // namespace

void vr_init(const char* header_version) {
  vr_bypass_stream(true);
  vr_sout("Vantrel support routines version " VR_VERSION_ "\n");
  if (!vr_equal(VR_VERSION_, header_version)) {
    vr_sout3("vr_init: Header version ", header_version,
             " does not match version of support routines.\n");
    std::exit(EXIT_FAILURE);
  }
  vr_bypass_stream(false);
  // The initializers of main run before the first call, and their call sites hold records.
  if (initialised) {
    vr_empty_table();
    vr_empty_report();
  }
  initialised = true;
  if constexpr (kTiming) vr_timer_start();
}

// A program may call its main with any vector, so nothing is stored until an argument is taken out.
void vr_parse(int* argc, char** argv, const char* on_prefix, const char* off_prefix) {
  if (argv == nullptr) return;
  vr_bypass_stream(true);
  int removed = 0;
  for (int index = 1; index < *argc; ++index) {
    char* argument = argv[index];
    if (apply_argument(argument, on_prefix, true) || apply_argument(argument, off_prefix, false)) {
      ++removed;
    } else if (removed > 0) {
      argv[index - removed] = argument;
    }
  }
  vr_bypass_stream(false);
  *argc -= removed;
  if (removed > 0) argv[*argc] = nullptr;
}

void vr_on(const char* pattern) { switch_tracing(pattern, true); }
void vr_off(const char* pattern) { switch_tracing(pattern, false); }
