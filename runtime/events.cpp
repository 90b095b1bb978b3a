// The routines behind the entry, event, exit and RETURN macros. All of them are thin: `vr_hit` does
// the work of an entry or event, `vr_ret` that of an exit, and each says whether to print.
#include "runtime/events.h"

#include "runtime/output.h"
#include "runtime/stack.h"
#include "runtime/timer.h"

namespace {

bool vr_all_off;
long vr_skip;

// A call that the library's own printing causes is none of the program's.
bool ignores_events() { return vr_all_off || vr_printing; }

long take_elapsed() {
  if constexpr (kTiming) return vr_timer_take();
  return 0;
}

// Every event uses up the skip count and its tracepoint's disable count, traced or not.
bool is_traced(vr_tracepoint& record) {
  if (vr_skip == 0 && record.disable == 0) [[likely]] {
    return record.tracing;
  }
  if (vr_skip > 0) --vr_skip;
  if (record.disable > 0) --record.disable;
  return false;
}

bool vr_hit(vr_tracepoint& record, bool count, bool push) {
  if (ignores_events()) return false;
  if (count) ++record.ticks;
  const long ticks = take_elapsed();  // credited to nobody unless the event pushes
  if (push) vr_push(&record, ticks);
  return is_traced(record);
}

bool vr_ret(const char* name) {
  if (ignores_events()) return false;
  if (vr_depth == 0) {
    vr_sout3("Vantrel call stack underflow at exit point ", name, "\n");
    return false;
  }
  return is_traced(*vr_pop(name, take_elapsed()));
}

void vr_indent(long depth) {
  for (long dots = depth - 1; dots > 0; --dots) vr_cout('.');
}

[[gnu::cold, gnu::noinline]] void begin_line(long depth, const char* name, const char* text) {
  vr_indent(depth);
  vr_sout2(name, text);
}

struct EventKind {
  const char* macro;
  bool count;
  bool push;
  const char* text;  // what follows the name on the trace line; null for no line
};

template <const EventKind& kKind>
[[gnu::flatten]] int enter(vr_slot& slot, const char* name) {
  if (slot == nullptr) [[unlikely]] {
    slot = vr_lookup(kKind.macro, name);
  }
  if (!vr_hit(*slot, kKind.count, kKind.push)) return 0;
  if (kKind.text != nullptr) begin_line(vr_depth - 1, name, kKind.text);
  return 1;
}

// Leaves a routine; if it is traced, prints its name and the text.
bool leave(const char* name, const char* text) {
  if (!vr_ret(name)) return false;
  begin_line(vr_depth, name, text);
  return true;
}

template <class Value>
[[gnu::flatten]] Value leave_with(const char* name, const char* format, Value value) {
  if (leave(name, ": returns ")) vr_format(format, value);
  return value;
}

}  // namespace

void vr_set_all_off(bool off) { vr_all_off = off; }
void vr_set_skip(long events) { vr_skip = events; }

void vr_settle_time() {
  if (!ignores_events()) vr_credit(take_elapsed());
}

// The by-name form is the slot form with a slot that forgets.
#define DEFINE_EVENT(routine, ...)                                                            \
  constexpr EventKind routine##_kind{__VA_ARGS__};                                            \
  int routine(vr_slot* slot, const char* name) { return enter<routine##_kind>(*slot, name); } \
  int routine##_byname(const char* name) {                                                    \
    vr_slot slot = nullptr;                                                                   \
    return routine(&slot, name);                                                              \
  }

// clang-format off
//           routine     macro      count  push   text
DEFINE_EVENT(vr_stat,    "STAT",    true,  false, nullptr)
DEFINE_EVENT(vr_statb,   "STATB",   true,  true,  nullptr)
DEFINE_EVENT(vr_tick,    "TICK",    true,  false, ":\n")
DEFINE_EVENT(vr_tickb,   "TICKB",   true,  true,  ":\n")
DEFINE_EVENT(vr_tickn,   "TICKN",   false, false, ":\n")
DEFINE_EVENT(vr_trace,   "TRACE",   true,  false, nullptr)
DEFINE_EVENT(vr_traceb,  "TRACEB",  true,  true,  nullptr)
DEFINE_EVENT(vr_tracen,  "TRACEN",  false, false, nullptr)
DEFINE_EVENT(vr_tracep,  "TRACEP",  true,  false, ": ")
DEFINE_EVENT(vr_tracepb, "TRACEPB", true,  true,  ": ")
DEFINE_EVENT(vr_tracepn, "TRACEPN", false, false, ": ")
// clang-format on

int vr_statx(const char* name) { return vr_ret(name) ? 1 : 0; }
int vr_tracepx(const char* name) { return leave(name, ": ") ? 1 : 0; }
void vr_tickx(const char* name) { leave(name, ": exits\n"); }
void vr_ret_void(const char* name) { leave(name, ": returns void\n"); }

int vr_ret_bool(const char* name, int value) {
  leave_with(name, "%s\n", vr_sbout(value));
  return value;
}

char vr_ret_char(const char* name, int value) {
  const auto character = static_cast<char>(value);
  return leave_with(name, character != '\0' ? "%c\n" : "\n", character);
}

double vr_ret_double(const char* name, double value) { return leave_with(name, "%f\n", value); }
int vr_ret_int(const char* name, int value) { return leave_with(name, "%d\n", value); }
long vr_ret_long(const char* name, long value) { return leave_with(name, "%ld\n", value); }

unsigned vr_ret_uint(const char* name, unsigned value) {
  return leave_with(name, "(unsigned) %u\n", value);
}

unsigned long vr_ret_ulong(const char* name, unsigned long value) {
  return leave_with(name, "(unsigned) %lu\n", value);
}

void* vr_ret_ptr(const char* name, const volatile void* value) {
  return leave_with(name, "ptr: %p\n", const_cast<void*>(value));
}

void* vr_ret_string(const char* name, const volatile void* value) {
  void* string = const_cast<void*>(value);
  leave_with(name, "%s\n", vr_printable(static_cast<const char*>(string)));
  return string;
}
