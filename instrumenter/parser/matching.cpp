/*
 * Lets the parsing routines test, take or demand the current token, with a missing one reported
 * and parsing carried on from where it stands. The mildest check, `accept`, underlies the stricter
 * ones, which differ in what they do once it fails.
 */
#include "parser/matching.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/tracing.h"
#include "io/diagnostics.h"
#include "preprocessor/token_stream.h"
#include "semantics/symbols.h"

namespace {

constexpr auto kVendorKeywords = std::to_array<std::string_view>(
    {"asm", "cdecl", "far", "fortran", "huge", "interrupt", "near", "pascal"});

void show_need(Token token) {
  err3(tok_name(token),
       " expected at: ", at(Token::kIdentifier) ? t_text.view() : tok_name(cur_tok));
}

}  // namespace

bool accept(Token token) {
  if (!at(token)) return false;
  get_token();
  return true;
}

void need(Token token) {
  if (!accept(token)) show_need(token);
}

void needend(Token token) {
  if (accept(token)) return;
  show_need(token);
  while (!at(Token::kSemicolon, Token::kLeftBrace, Token::kRightBrace, Token::kEndOfFile)) {
    get_token();
    // Tried before the loop looks at its stop tokens, so a wanted ";" is taken, not left: in `goto
    // a b ;` the `b` is skipped and the ";" consumed.
    if (accept(token)) return;
  }
}

void must(Token token) {
  if (accept(token)) return;
  std::puts(str_mcat('<', tok_name(token), "> expected, <", tok_name(cur_tok), "> found").c_str());
  // A mismatch here means the parser itself went wrong, not its input, so there is no recovery.
  fatal("internal:  must");
}

void err_at_token(std::string_view before, std::string_view after) {
  err3(before, cur_tok_text(), after);
}

void allow_mkeys() {
  while (at(Token::kIdentifier) && std::ranges::count(kVendorKeywords, t_text.view()) > 0) {
    get_token();
  }
}

bool is_type() {
  TRACE_ROUTINE();
  allow_mkeys();
  return at(Token::kIdentifier) ? is_typedef(t_text.view()) : is_declaration_keyword(cur_tok);
}
