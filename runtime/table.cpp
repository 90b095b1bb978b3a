/*
 * Finds or makes the record of a name and settles whether it starts out traced. A lookup hashes
 * the name and walks one sorted chain; a name not found there is checked, takes the next record of
 * the pool and gets its state from the wildcards. Adding a wildcard switches the records already
 * in the table, then joins the list that later names consult. Names are kept as the caller's
 * pointers, so their text must stay in place.
 */
#include "runtime/table.h"

#include <cstdlib>

#include "platform/ascii.h"
#include "runtime/output.h"

std::array<vr_tracepoint*, kBuckets> vr_table;
vr_tracepoint* vr_wildcards;

namespace {

constexpr std::ptrdiff_t kLongestName = 30;

std::array<vr_tracepoint, kPoolSize> vr_pool;
// Names and wildcards draw on the same pool, and this never goes down, not even when the table is
// emptied.
std::size_t vr_used;

std::size_t vr_hash(const char* name) {
  std::size_t hash = 0;
  // Reduced at each step, so the result is always a valid bucket: "ab" gives 97, then (291 + 98) %
  // 241 = 148.
  for (; *name != '\0'; ++name) hash = (3 * hash + static_cast<unsigned char>(*name)) % kBuckets;
  return hash;
}

// "*" matches any rest of the name, whatever follows it in the pattern; "?" matches one character.
bool vr_match(const char* pattern, const char* name) {
  for (; *pattern != '\0'; ++pattern, ++name) {
    // Tested before the end of the name, so "ab*" matches "ab" too.
    if (*pattern == '*') return true;
    if (*name == '\0' || (*pattern != '?' && *pattern != *name)) return false;
  }
  return *name == '\0';
}

// The newest wildcard that matches a new name decides whether it is traced.
bool starts_traced(const char* name) {
  for (const vr_tracepoint* wild = vr_wildcards; wild != nullptr; wild = wild->next) {
    if (vr_match(wild->name, name)) return wild->tracing;
  }
  return false;
}

// Makes a record and links it in at `link`.
vr_tracepoint* vr_new(vr_tracepoint*& link, const char* name, bool tracing) {
  if (vr_used == kPoolSize) {
    vr_sout("vr_new: trace table overflow\n");
    std::exit(EXIT_FAILURE);
  }
  vr_tracepoint& record = vr_pool[vr_used++];
  record.next = link;
  record.name = name;
  record.tracing = tracing;
  link = &record;
  return &record;
}

[[noreturn]] void reject_at(const char* address) {
  vr_format(" @ %p\n", static_cast<const void*>(address));
  std::exit(EXIT_FAILURE);
}

}  // namespace

void vr_empty_table() {
  for (vr_tracepoint*& chain : vr_table) chain = nullptr;
}

vr_tracepoint* vr_lookup(const char* vr_macro, const char* name, long vr_pending) {
  // Must come before the hash, which reads through the pointer.
  if (name == nullptr) vr_check(vr_macro, name);  // which rejects it
  vr_tracepoint** link = &vr_table[vr_hash(name)];
  for (; *link != nullptr; link = &(*link)->next) {
    const int order = vr_compare(name, (*link)->name);
    if (order == 0) return *link;
    // The chain ascends, so the name is missing, and `link` is where it belongs.
    if (order < 0) break;
  }
  vr_check(vr_macro, name);
  vr_tracepoint* record = vr_new(*link, name, starts_traced(name));
  record->disable = vr_pending;
  return record;
}

void vr_add_wildcard(const char* pattern, bool tracing) {
  for_each_tracepoint([=](vr_tracepoint& record) {
    if (vr_match(pattern, record.name)) record.tracing = tracing;
  });
  vr_new(vr_wildcards, pattern, tracing);
}

void vr_check(const char* vr_macro, const char* text) {
  if (text == nullptr || *text == '\0') {
    vr_sout3("vr_check: ", vr_macro, ": null string");
    reject_at(text);
  }
  for (const char* next = text; *next != '\0';) {
    const char character = *next++;
    if (!is_id_char(character) && character != '*' && character != '?') {
      vr_format("vr_check: %s: bad character: %c in %s", vr_macro, character, text);
      reject_at(next);
    }
    // `next` is already past the character, so 30 characters pass and the 31st is rejected.
    if (next - text > kLongestName) {
      vr_format("vr_check: %s: run on argument: %s", vr_macro, text);
      reject_at(next);
    }
  }
}

int vr_compare(const char* first, const char* second) {
  for (; *first != '\0' && *first == *second; ++first) ++second;
  return *first - *second;
}

bool vr_equal(const char* first, const char* second) {
  if (first == second) [[likely]] {  // a compiler merges equal literals
    return true;
  }
  // A null `second` compares as "(null)"; `first` may be null only if both are.
  return vr_compare(first, vr_printable(second)) == 0;
}

bool vr_is_wild(const char* text) {
  while (*text != '\0' && *text != '*' && *text != '?') ++text;
  return *text != '\0';
}

const char* vr_prefix(const char* prefix, const char* text) {
  for (; *prefix != '\0'; ++prefix, ++text) {
    // The end of a shorter text differs from the prefix character, so this also stops the loop
    // there.
    if (*prefix != *text) return nullptr;
  }
  return text;
}
