#include "semantics/symbols.h"

#include <vector>

#include "base/text.h"
#include "base/tracing.h"
#include "io/diagnostics.h"

namespace {

using Meanings = std::vector<st_entry>;  // of one name, innermost last

NameTable<Meanings> symbols;

// Where each entry went, in order, and how many there were when each open level began.
std::vector<Meanings*> entered;
std::vector<std::size_t> levels;

}  // namespace

void st_begin() { levels.push_back(entered.size()); }

void st_end() {
  if (levels.empty()) internal_err("st_end: cur_level <= 0");
  for (; entered.size() > levels.back(); entered.pop_back()) entered.back()->pop_back();
  levels.pop_back();
}

void st_enter(std::string_view name, st_entry entry) {
  TRACE_ROUTINE();
  Meanings& meanings = symbols.enter(name);
  meanings.push_back(entry);
  entered.push_back(&meanings);
}

const st_entry* st_lookup(std::string_view name) {
  TRACE_ROUTINE();
  const Meanings* meanings = symbols.find(name);
  return meanings == nullptr || meanings->empty() ? nullptr : &meanings->back();
}

bool is_typedef(std::string_view name) {
  const st_entry* entry = st_lookup(name);
  return entry != nullptr && entry->td_flag;
}
