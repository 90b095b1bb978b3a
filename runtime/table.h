// The tracepoint table: one record for each name and each wildcard pattern. Records come from a
// fixed pool and are never freed, so a call site may keep a pointer to its record.
#pragma once

#include <array>
#include <cstddef>

struct vr_tracepoint {
  vr_tracepoint* next;   // in its bucket, or the next older wildcard
  vr_tracepoint* rnext;  // in the report
  const char* name;      // the caller's own string
  long ticks;            // counted events
  long disable;          // so many of its next events print nothing
  long times1;           // time spent on top of the call stack
  long times2;           // time spent anywhere on the call stack
  bool tracing;
};

constexpr std::size_t kPoolSize = 500;
constexpr std::size_t kBuckets = 241;

extern "C" {

/// The bucket heads; each chain is in ascending order of name.
extern std::array<vr_tracepoint*, kBuckets> vr_table;

/// The wildcard records, newest first.
extern vr_tracepoint* vr_wildcards;

/// Forgets all names. Their records stay valid for the call sites that hold them.
void vr_empty_table();

/// The record of a name. On its first use the name is checked on behalf of `vr_macro`, and the new
/// record takes `vr_pending` as its disable count.
vr_tracepoint* vr_lookup(const char* vr_macro, const char* name, long vr_pending = 0);

/// Switches every tracepoint that matches the pattern, now or when it is first met.
void vr_add_wildcard(const char* pattern, bool tracing);

/// Ends the program, blaming `vr_macro`, unless the text is a valid name or pattern.
void vr_check(const char* vr_macro, const char* text);

// These call nothing: the program may have a strcmp of its own, with macros in it.
int vr_compare(const char* first, const char* second);
bool vr_equal(const char* first, const char* second);
bool vr_is_wild(const char* text);

/// What follows the prefix in the text; null if the text does not begin with it.
const char* vr_prefix(const char* prefix, const char* text);
}

/// Calls `visit` with every record in the table.
static void for_each_tracepoint(auto visit) {
  for (vr_tracepoint* chain : vr_table) {
    for (; chain != nullptr; chain = chain->next) visit(*chain);
  }
}
