// Rescanning works on the input itself. A macro's replacement is pushed in front of whatever
// follows the call, so a macro at its end finds its arguments there without further ado. The macro
// is disabled until the marker that was pushed behind its replacement has been passed.
#include "preprocessor/expansion.h"

#include <utility>
#include <vector>

#include "base/markers.h"
#include "base/tracing.h"
#include "insertion/entry.h"
#include "insertion/synonyms.h"
#include "io/diagnostics.h"
#include "io/hold.h"
#include "io/input.h"
#include "lexer/readers.h"
#include "lexer/skipping.h"
#include "platform/ascii.h"
#include "preprocessor/arguments.h"
#include "preprocessor/macro_table.h"
#include "preprocessor/token_stream.h"

namespace {

// A few dozen macros that each use the next one twice would expand for years. One call in the
// source may therefore give rise to only so much text, counting all its intermediate forms.
constexpr std::size_t kMaxPushed = 200'000;
std::size_t pushed;

constexpr int kLevelsPerArgument = 10;

std::vector<mst_entry*> disabled_macros;  // innermost last

void push_text(std::string_view text, char end_marker) {
  pushed += text.size() + 1;
  if (pushed > kMaxPushed) fatal("Macro expansion is too long");
  sys_push_text({&end_marker, 1});
  sys_push_text(text);
}

void disable_name(mst_entry& macro) {
  macro.is_disabled = true;
  disabled_macros.push_back(&macro);
}

// Replaces the call of the macro, whose name has been read, by its replacement.
void push_replacement(std::string_view name, mst_entry& macro) {
  push_text(expand(name, macro), END_OF_MACRO);
  disable_name(macro);
}

// Whether a "(" follows the name of a function-like macro. A directive's line must not be left.
bool arguments_follow() {
  do {
    skip_ws(in_directive ? Newlines::kStop : Newlines::kSkip);
  } while (enable_name());
  return ch == '(';
}

bool would_fuse(char last, char next) {
  if (is_id_char(last)) return is_id_char(next);
  if (last == '/') return next == '*' || next == '/';
  return last == next && (last == '+' || last == '-' || last == '&');
}

// The result of a rescan, so far.
struct Expansion {
  std::string text;
  bool at_seam = false;  // what comes next did not follow the text in the source

  void append(std::string_view piece) {
    if (std::exchange(at_seam, false)) return append_apart(text, piece);
    text += piece;
  }
};

void rescan_name(Expansion& result, bool is_argument) {
  const bool was_disabled = sys_accept(EXPAND_OFF);
  BoundedText word{BoundedText::kLargestLimit};
  copy_name(word);
  const std::string_view name = word.view();
  mst_entry* macro = name.empty() ? nullptr : mst_lookup(name);
  if (macro == nullptr) return result.append(name);
  if (was_disabled || macro->is_disabled) return result.append(str_mcat(EXPAND_OFF, name));

  if (!macro->is_function_like() || arguments_follow()) {
    push_replacement(name, *macro);
  } else {
    if (!is_argument) warn3("Function-like macro ", name, " appears without arguments");
    result.append(name);
  }
  result.at_seam = true;
}

void rescan_other(Expansion& result) {
  BoundedText piece{BoundedText::kLargestLimit};
  if (is_quote(ch)) {
    copy_literal(piece);
  } else if (is_digit(ch)) {
    copy_number(piece);
  } else if (sys_accept('/')) {
    if (ch != '*' || !skip_comment()) piece.append('/');  // only a -d value holds a comment
  } else {
    piece.append(ch);
    sysnext();
  }
  result.append(piece.view());
}

// Expands the pushed text, up to the end of an argument or else to its own end.
std::string rescan(bool is_argument) {
  TRACE_ROUTINE();
  Expansion result;
  while (expanding && ch != EORT) {
    if (enable_name()) {
      result.at_seam = true;
    } else if (is_id_start(ch) || ch == EXPAND_OFF) {
      rescan_name(result, is_argument);
    } else {
      rescan_other(result);
    }
  }
  return std::move(result.text);
}

bool expand_call(std::string_view name, mst_entry& macro) {
  TRACE_ROUTINE();
  const auto call_stays_whole = syshpin();
  if (macro.is_function_like() && !arguments_follow()) {
    warn3("Function-like macro, ", name, "appears without arguments");
    return false;
  }
  if (is_tool_macro(name)) so_disable();
  pushed = 0;
  push_replacement(name, macro);
  std::string text = rescan(false);
  if (expanding) internal_err("outer_expand: Can't happen");
  std::erase(text, EXPAND_OFF);
  if (!text.empty() && would_fuse(text.back(), ch)) text += ' ';
  sys_push_text(text);
  return true;
}

}  // namespace

bool outer_expand(std::string_view name, bool was_expanding) {
  mst_entry* macro = was_expanding ? nullptr : mst_lookup(name);
  return macro != nullptr && expand_call(name, *macro);
}

std::string rescan_argument(std::string_view argument) {
  const NestingGuard guard{kLevelsPerArgument};
  push_text(argument, EORT);
  std::string text = rescan(true);
  sysnext();
  return text;
}

bool enable_name() {
  if (!expanding || !sys_accept(END_OF_MACRO)) return false;
  if (disabled_macros.empty()) internal_err("enable_name: Can't happen");
  disabled_macros.back()->is_disabled = false;
  disabled_macros.pop_back();
  return true;
}

void append_apart(std::string& text, std::string_view next) {
  const std::size_t first = next.find_first_not_of(EXPAND_OFF);
  if (!text.empty() && first != std::string_view::npos && would_fuse(text.back(), next[first])) {
    text += ' ';
  }
  text += next;
}
