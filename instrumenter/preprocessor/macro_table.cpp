/*
 * Keeps the defined macros in one table, beside a list of names whose next definition is to be
 * dropped. Explicit and predefined macros alike pass through `define`, which consults that list
 * before it enters or compares anything. Lookups hand out pointers into the table and first renew
 * any text that is computed. The host's macros are added last and give way to names already there,
 * so definitions by options must be entered before them.
 */
#include "preprocessor/macro_table.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

#include "base/conversions.h"
#include "base/markers.h"
#include "base/options.h"
#include "base/text.h"
#include "base/tracing.h"
#include "insertion/synonyms.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "platform/host_macros.h"

namespace {

NameTable<mst_entry> macros;
std::vector<std::string> suppressed;

void define(std::string_view name, const mst_entry& macro) {
  // An entry is used up by one definition, so a later one of the same name counts again.
  if (const auto found = std::ranges::find(suppressed, name); found != suppressed.end()) {
    suppressed.erase(found);
    return;
  }
  const mst_entry& known = macros.enter(name, macro);
  // A new name is compared with its own entry and passes. Redefining __LINE__ fails on `compute`,
  // whatever text is given.
  if (known.nargs != macro.nargs || known.rtext != macro.rtext || known.compute != macro.compute) {
    err3("Non-identical redefinition of ", name, " ignored");
  }
}

// A name that #line gave has quotes of its own, which must not end the literal.
std::string file_literal() {
  std::string literal = "\"";
  for (const char character : t_file) {
    if (character == '"' || character == '\\') literal += '\\';
    literal += unmarked(character);
  }
  return literal + '"';
}

std::string local_time(const char* format) {
  const std::time_t now = std::time(nullptr);
  // If the text did not fit, strftime would return 0 and the result would be empty.
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), format, std::localtime(&now))};
}

std::string systime() { return local_time("\"%H:%M:%S\""); }
std::string sysdate() { return local_time("\"%a %b %e %Y\""); }

void predefine(std::string_view name, std::string (*compute)()) {
  define(name, {.rtext = {}, .compute = compute});
}

}  // namespace

void mst_enter(std::string_view name, std::string_view rtext, int nargs) {
  TRACEP("mst_enter",
         printf("(%s, %s, %d)\n", str_image(name).c_str(), str_image(rtext).c_str(), nargs));
  define(name, {.nargs = nargs, .rtext = std::string{rtext}});
}

mst_entry* mst_lookup(std::string_view name) {
  TRACE_ROUTINE();
  mst_entry* macro = macros.find(name);
  // Renewed each time because __LINE__ and __FILE__ change as reading goes on.
  if (macro != nullptr && macro->compute != nullptr) macro->rtext = macro->compute();
  return macro;
}

void mst_delete(std::string_view name) { macros.erase(name); }

void mst_unarg(std::string_view name) { suppressed.emplace_back(name); }

void mst_predefine() {
  predefine("__LINE__", [] { return conv2s(t_line); });
  predefine("__FILE__", file_literal);
  predefine("__STDC__", [] { return conv2s(1); });
  predefine("__TIME__", systime);
  predefine("__DATE__", sysdate);
  for (const auto& [name, text] : kHostMacros) {
    // Without this test, an option's differing definition would be reported as a redefinition.
    if (macros.find(name) == nullptr) define(name, {.rtext = std::string{text}});
  }
}

void mst_check_clash(std::string_view name) {
  if (options.include_line && is_tool_macro(name) && macros.find(kHeaderGuard) == nullptr) {
    warn2(name, " is a macro of vr.h, which -i includes");
  }
}
