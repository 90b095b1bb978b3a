/*
 * Reads a macro definition and stores its replacement text in encoded form. `pp_def` takes the
 * name and any formals, then has `encode_next` turn the rest of the line, piece by piece, into
 * text in which each formal is a marker and an index. A rejected definition has its line skipped
 * and enters nothing; text that is too long ends the run.
 */
#include "preprocessor/definition.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/markers.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "lexer/current_token.h"
#include "lexer/readers.h"
#include "lexer/skipping.h"
#include "platform/ascii.h"
#include "preprocessor/macro_table.h"

namespace {

constexpr std::size_t kMaxReplacement = 999;

using Formals = std::vector<std::string>;

bool ignore_definition(std::string_view reason) {
  err2("#define ignored--", reason);
  skip_1line();
  return false;
}

// Reads the list after its "(". The commas are optional, and the list may run over several lines.
bool read_formals(Formals& formals) {
  skip_ws(Newlines::kStop);
  for (bool is_closed = sys_accept(')'); !is_closed;) {
    if (formals.size() == kMaxFormals) return ignore_definition("too many arguments");
    skip_ws(Newlines::kSkip);
    if (!is_id_start(ch)) return ignore_definition("formal arg must be an identifier");
    t_id(t_text);
    formals.emplace_back(t_text.view());
    skip_ws(Newlines::kSkip);
    // A comma means another formal must follow, so `(a,)` is rejected. With neither comma nor ")",
    // as in `(a b)`, the loop just reads the next name.
    is_closed = !sys_accept(',') && sys_accept(')');
  }
  return true;
}

int arg_index(std::string_view name, const Formals& formals) {
  const auto found = std::ranges::find(formals, name);
  return found != formals.end() ? static_cast<int>(found - formals.begin()) : -1;
}

// A formal becomes the marker and its index; any other name stays.
void encode_name(char marker, const Formals& formals, BoundedText& rtext) {
  BoundedText name{BoundedText::kLargestLimit};
  // The whole name is read before the lookup, so a formal `a` leaves `ab` alone.
  copy_name(name);
  if (const int index = arg_index(name.view(), formals); index >= 0) {
    rtext.append(marker);
    // One character holds any index, since `kMaxFormals` is 50: index 2 is stored as '2' and 49 as
    // 'a'. The expansion subtracts '0' again, so both sides must change together.
    rtext.append(static_cast<char>('0' + index));
  } else {
    rtext.append(name.view());
  }
}

// Called after a "#".
void encode_pound(const Formals& formals, BoundedText& rtext) {
  if (sys_accept('#')) return rtext.append(CONCAT_FLAG);
  if (is_blank(ch)) {
    rtext.append(' ');
    skip_bl();
  }
  if (is_id_start(ch)) {
    encode_name(POUND, formals, rtext);
  } else {
    warn1("Id expected after '#'");
  }
}

void encode_next(const Formals& formals, BoundedText& rtext) {
  if (is_id_start(ch)) return encode_name(ARG, formals, rtext);
  // Numbers and literals are copied whole, so a formal `x` is not replaced inside `0x1` or "x".
  if (is_digit(ch)) return copy_number(rtext);
  if (is_quote(ch)) return copy_literal(rtext);
  const char character = ch;
  sysnext();
  if (character == '#') {
    encode_pound(formals, rtext);
  } else if (is_blank(character) || (character == '/' && skip_comment())) {
    append_blank(rtext);
  } else {
    rtext.append(unmarked(character));
  }
}

}  // namespace

void append_blank(BoundedText& text, std::size_t start) {
  if (text.size() > start && !text.view().ends_with(' ')) text.append(' ');
}

void pp_def() {
  TRACE_ROUTINE();
  if (!is_id_start(ch)) {
    ignore_definition("no symbol name given");
    return;
  }
  // Kept apart from `t_text`, which `read_formals` overwrites with each formal.
  BoundedText name{kMaxTokenLength};
  t_id(name);
  mst_check_clash(name.view());
  Formals formals;
  // No white space is skipped first, so `F(x)` has a formal while `F (x)` is object-like with the
  // text `(x)`.
  const bool is_function_like = sys_accept('(');
  if (is_function_like && !read_formals(formals)) return;

  BoundedText rtext{kMaxReplacement};
  for (skip_bl(); !at_line_end();) {
    encode_next(formals, rtext);
    if (rtext.overflowed()) fatal("Replacement text of macro is too long");
  }
  std::string_view text = rtext.view();
  if (text.ends_with(' ')) text.remove_suffix(1);
  // An empty list is stored as 0, not `kObjectLike`, so a call of `F()` still has its parentheses
  // read.
  mst_enter(name.view(), text, is_function_like ? static_cast<int>(formals.size()) : kObjectLike);
  skip_pp();
}
