/*
 * Turns the input's characters into tokens, one for each request. A loop calls the readers until
 * one delivers: comments, expanded macro calls and ignored characters give nothing, and a macro's
 * text is simply read in the next round. Line ends lead to `begin_line`, which carries out
 * directives, unless `in_directive` makes them a token. An identifier read too far while joining
 * string literals is kept for the following request.
 */
#include "preprocessor/token_stream.h"

#include <optional>
#include <string>
#include <utility>

#include "base/conversions.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/hold.h"
#include "io/input.h"
#include "lexer/current_token.h"
#include "lexer/readers.h"
#include "lexer/skipping.h"
#include "platform/ascii.h"
#include "preprocessor/directives.h"
#include "preprocessor/expansion.h"
#include "preprocessor/macro_table.h"

namespace {

// The readers below give no token for what only moves the input on, such as a comment.
using MaybeToken = std::optional<Token>;

// An identifier that was read in search of a further string literal, and is the next token.
std::string pending_id;

bool is_wide_prefix(std::string_view name) { return name == "L" && is_quote(ch); }

// Literals on one line, and the macros between them that stand for literals, make one token.
Token read_string() {
  t_text.clear();
  t_text.append('"');
  for (BoundedText name{kMaxTokenLength};; sys_skip_while(is_blank)) {
    if (ch == '"') {
      t_string(t_text);
      continue;
    }
    if (!is_id_start(ch)) break;
    // Noted before the name is read, since reading it may use up the expanded text and change
    // `expanding`.
    const bool was_expanding = expanding;
    t_id(name);
    // After an expansion the macro's text is the input, so the loop goes on and joins a literal
    // found there.
    if (is_wide_prefix(name.view()) || outer_expand(name.view(), was_expanding)) continue;
    pending_id = name.view();
    break;
  }
  return Token::kString;
}

Token read_literal(bool is_wide) {
  if (ch == '"') return read_string();
  t_text.clear();
  t_string(t_text);
  t_value = Integer::of(char_val(t_text.view(), is_wide));
  return Token::kCharacter;
}

MaybeToken read_name(bool con_flag) {
  const bool was_expanding = expanding;
  t_id(t_text);
  if (is_wide_prefix(t_text.view())) return read_literal(true);
  if (in_directive) mst_check_clash(t_text.view());
  if (!con_flag) return Token::kIdentifier;
  // The replacement now stands in the input, and the loop in `get_t1` reads its first token.
  if (outer_expand(t_text.view(), was_expanding)) return std::nullopt;
  return is_reserved(t_text.view());
}

// The dot has been passed already, so .5 is read as a number that is told of it.
Token read_after_dot() {
  if (is_digit(ch)) return t_number(true);
  if (!sys_accept('.')) return Token::kDot;
  return sys_accept('.') ? Token::kEllipsis : Token::kDot;  // two dots are not C
}

MaybeToken read_operator() {
  if (sys_accept('.')) return read_after_dot();
  if (sys_accept('/')) return skip_comment() ? MaybeToken{} : t_operator(Token::kDivide);
  if (const Token token = t_operator(); token != Token::NULL_TOK) return token;
  if (ch == '#') {
    err1("Unexpected # ignored");
  } else {
    err2("Invalid character ignored: ", {&ch, 1});
  }
  // The character must be passed, or the loop would meet it again without end.
  sysnext();
  return std::nullopt;
}

MaybeToken read_line_end() {
  // The newline itself is not passed, so the next request finds it and starts the new line.
  if (std::exchange(in_directive, false)) return Token::NULL_TOK;
  if (ch == '\n') {
    read_newlines();
  } else {
    sysiclose();
    // A level below zero means that the outermost file has been closed; otherwise reading resumes
    // in the including file.
    if (t_inlevel < 0) return Token::kEndOfFile;
  }
  begin_line();
  return std::nullopt;
}

MaybeToken read_text(bool con_flag) {
  if (is_id_start(ch)) return read_name(con_flag);
  if (is_digit(ch)) return t_number();
  if (is_quote(ch)) return read_literal(false);
  return read_operator();
}

Token get_t1(bool con_flag) {
  t_origin = Origin::kMacroRest;
  if (!pending_id.empty()) {
    t_text.clear();
    t_text.append(std::exchange(pending_id, {}));
    return Token::kIdentifier;
  }
  for (Origin macro_origin = Origin::kMacroRest;;) {
    if (is_blank(ch)) read_blanks();
    // Set before reading, which may leave the expansion. The first token of a macro called during
    // this request gets kMacroStart; a request that begins inside expanded text keeps kMacroRest.
    t_origin = expanding ? macro_origin : Origin::kSource;
    if (!expanding) {
      syshmark();
      macro_origin = Origin::kMacroStart;
    }
    const MaybeToken token = at_line_end() ? read_line_end() : read_text(con_flag);
    if (token) return *token;
  }
}

void next_token(bool con_flag) {
  // The tokens of an #if expression must not replace the last token of the program text.
  if (!in_directive) last_tok = cur_tok;
  // Cleared before reading, because `begin_line` may set both flags on the way to the token.
  layout.line_start = false;
  layout.after_directive = false;
  syshflush();
  cur_tok = get_t1(con_flag);
}

}  // namespace

void get_token() {
  TRACE_ROUTINE();
  next_token(true);
}

void get_xtoken() {
  TRACE_ROUTINE();
  next_token(false);
}

void begin_line() {
  TRACE_ROUTINE();
  skip_ws(Newlines::kSkip);
  // A "#" that comes out of a macro does not start a directive.
  if (!expanding && sys_accept('#')) {
    do_pp();
    layout.after_directive = true;
    ++layout.directives;
  }
  layout.line_start = true;
}
