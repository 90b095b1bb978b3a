#include "semantics/reachability.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/tracing.h"
#include "io/diagnostics.h"

namespace {

constexpr int kMaxDepth = 100;

enum Flag : unsigned char {
  REACHABLE = 1,    // control can get to the point that the parser has got to
  THEN_DEAD = 2,    // an if whose first branch does not fall through, and which has an else
  HAS_DEFAULT = 4,  // a switch with a default label
  HAS_BREAK = 8,    // a statement that a break leaves
  ENDLESS = 16,     // a for without a condition
};

struct Entry {
  bool is_if = false;
  unsigned char flags = 0;

  [[nodiscard]] bool has(unsigned any_of) const { return (flags & any_of) != 0; }
  void set(Flag flag, bool value = true) { flags = value ? flags | flag : flags & ~flag; }
};

struct Body {
  std::array<Entry, 1 + kMaxDepth> entries{Entry{.flags = REACHABLE}};
  int depth = 0;  // of the open statements, those without an entry included
  Entry ignored;  // stands in for the entries of statements that are nested too deeply
};

std::vector<Body> bodies;  // more than one only inside a nested function definition

Entry& top() {
  Body& body = bodies.back();
  return body.depth <= kMaxDepth ? body.entries[body.depth] : body.ignored;
}

void push(Entry entry) {
  if (++bodies.back().depth > kMaxDepth) warn1("Statements nested too deeply\n");
  top() = entry;
}

// Ends a statement. One that had no entry is taken to fall through.
void pop(bool falls_through) {
  const bool had_entry = bodies.back().depth-- <= kMaxDepth;
  top().set(REACHABLE, falls_through || !had_entry);
}

}  // namespace

void sf_1body() {
  TRACE_ROUTINE();
  bodies.emplace_back();
}

bool sf_2body() {
  TRACE_ROUTINE();
  if (bodies.back().depth != 0) internal_err("sf_2body: can't happen\n");
  const bool reachable = top().has(REACHABLE);
  bodies.pop_back();
  return reachable;
}

void sf_reach() { top().set(REACHABLE); }
void sf_label() { top().set(REACHABLE); }
void sf_return() { top().set(REACHABLE, false); }
void sf_noreach() { top().set(REACHABLE, false); }

void sf_default() {
  top().set(HAS_DEFAULT);
  sf_label();
}

// A break leaves every if around it, up to and including the nearest loop or switch.
void sf_break() {
  Body& body = bodies.back();
  for (int depth = std::min(body.depth, kMaxDepth); depth > 0; --depth) {
    body.entries[depth].set(HAS_BREAK);
    if (!body.entries[depth].is_if) return;
  }
}

void sf_do_begin() { push({}); }
void sf_do_end() { pop(true); }

void sf_while_begin() { push({}); }
void sf_while_end() { pop(true); }

void sf_for_begin(bool endless) {
  push({});
  top().set(ENDLESS, endless);
}

void sf_for_end() { pop(!top().has(ENDLESS) || top().has(HAS_BREAK)); }

void sf_switch_begin() { push({}); }
void sf_switch_end() { pop(!top().has(HAS_DEFAULT) || top().has(HAS_BREAK | REACHABLE)); }

// Each branch starts out reachable, so that an empty one falls through.
void sf_if_begin() { push({.is_if = true, .flags = REACHABLE}); }

void sf_else() {
  top().set(THEN_DEAD, !top().has(REACHABLE));
  top().set(REACHABLE);
}

void sf_if_end() { pop(!top().has(THEN_DEAD) || top().has(HAS_BREAK | REACHABLE)); }
