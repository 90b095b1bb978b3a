#include "preprocessor/conditionals.h"

#include <array>
#include <utility>

#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "lexer/current_token.h"
#include "lexer/readers.h"
#include "lexer/skipping.h"
#include "platform/ascii.h"
#include "preprocessor/evaluator.h"
#include "preprocessor/macro_table.h"

namespace {

constexpr int kMaxIfLevel = 50;

struct Section {
  bool seen_else = false;
  bool decided = false;  // an #elif has found that one of its groups is read
};

std::array<Section, kMaxIfLevel> if_flags;
int if_level;

Section& section() { return if_flags[if_level - 1]; }

void open_section() { if_flags[if_level++] = {}; }

void ignore_directive(std::string_view message) {
  err1(message);
  skip_pp();
}

// Goes to the next directive in skipped text and reads its name. False at the end of the file.
bool find_directive() {
  for (skip_past(); ch != END_FILE; skip_past()) {
    skip_ws(Newlines::kStop);
    if (!sys_accept('#')) continue;
    skip_ws(Newlines::kStop);
    if (!is_id_start(ch)) continue;
    t_id(t_text);
    return true;
  }
  return false;
}

// Acts on a directive of the section whose lines are being skipped. True if that ends the skipping.
bool resumes_at(std::string_view name) {
  if (name == "elif") {
    if (section().decided) return false;
    section().decided = eval();
    return section().decided;
  }
  if (name == "else") {
    if (std::exchange(section().seen_else, true)) {
      err1("Extra #else ignored");
      return false;
    }
    if (section().decided) return false;
  } else if (name == "endif") {
    --if_level;
  } else {
    return false;
  }
  skip_pp();
  return true;
}

// Skips to the next group of the section that is to be read, or past the section's end.
void skip_lines() {
  TRACE_ROUTINE();
  if (if_level <= 0) internal_err("skip_lines: Can't happen");
  for (long inner_sections = 0; find_directive();) {
    const std::string_view name = t_text.view();
    if (name == "if" || name == "ifdef" || name == "ifndef") {
      ++inner_sections;
    } else if (inner_sections > 0) {
      if (name == "endif") --inner_sections;
    } else if (resumes_at(name)) {
      return;
    }
  }
  err1("File ends inside range of #ifdef");
}

}  // namespace

void pp_if() {
  TRACE_ROUTINE();
  if (if_level == kMaxIfLevel) return ignore_directive("#if ignored--nested too deeply");
  open_section();
  if (!eval()) skip_lines();
}

void pp_ifdef(bool wanted) {
  TRACE_ROUTINE();
  if (if_level == kMaxIfLevel) {
    return ignore_directive("#ifdef or #ifndef ignored--nested too deeply");
  }
  if (!is_id_start(ch)) return ignore_directive("#ifdef or #ifndef ignored--identifier expected");
  t_id(t_text);
  mst_check_clash(t_text.view());
  skip_pp();
  open_section();
  const bool is_defined = mst_lookup(t_text.view()) != nullptr;
  if (is_defined != wanted) skip_lines();
}

void pp_elif() {
  TRACE_ROUTINE();
  if (if_level == 0) return ignore_directive("#elif ignored--no matching #if");
  eval();  // for its diagnostics alone
  section().decided = true;
  skip_lines();
}

void pp_else() {
  TRACE_ROUTINE();
  if (if_level == 0) return ignore_directive("#else ignored--no matching #if");
  if (std::exchange(section().seen_else, true)) return ignore_directive("Duplicate #else ignored");
  skip_lines();
}

void pp_endif() {
  TRACE_ROUTINE();
  if (if_level == 0) return ignore_directive("#endif ignored--no matching #if");
  --if_level;
  skip_pp();
}
