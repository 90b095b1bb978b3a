#include "parser/expressions.h"

#include "base/saved.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "parser/declarations.h"
#include "parser/matching.h"
#include "preprocessor/token_stream.h"

namespace {

using enum Token;

enum class Comma { kIsOperator, kEnds };

bool in_initializer_list;

// Whether the expression ends here. A stray closer is reported and skipped; a token that no
// expression can hold is reported, and ends it.
bool is_delim(Token end) {
  while (!at(end) && at(kRightParen, kRightBracket)) {
    err_at_token("Unmatched '", "' in expression ignored");
    get_token();
  }
  if (at(end) || (in_initializer_list && at(kLeftBrace, kRightBrace))) return true;
  if (at(kEndOfFile)) {
    err1("Unexpected end of file in expression");
  } else if (at(kLeftBrace, kRightBrace, kSemicolon)) {
    err_at_token("Unexpected '", "' in expression");
  } else {
    return false;
  }
  return true;
}

void enclosed_expr(Token closer) {
  expr(closer);
  need(closer);
}

// call: "(" arguments ")"
bool exp_call() {
  if (!accept(kLeftParen)) return false;
  enclosed_expr(kRightParen);
  return true;
}

// subscript: "[" expression "]"
bool exp_index() {
  if (!accept(kLeftBracket)) return false;
  enclosed_expr(kRightBracket);
  return true;
}

// postfix: { call | subscript | "++" | "--" }
void exp_postop() {
  while (exp_call() || exp_index() || accept(kIncrement) || accept(kDecrement)) {
  }
}

// What an operand's prefixes turned out to end with.
enum class Prefixes { kBeforeOperand, kInParentheses, kWholeOperand };

// prefixes: { prefix-operator | "sizeof" | "(" type-name ")" }
// A unary "&" needs no rule: it reads as a binary one after an empty operand.
Prefixes exp_preop() {
  for (;;) {
    const bool is_sizeof = accept(kSizeof);
    if (accept(kLeftParen)) {
      if (!is_type()) return Prefixes::kInParentheses;
      type_name();
      if (is_sizeof) return Prefixes::kWholeOperand;
    } else if (at(kNot, kComplement, kPlus, kMinus, kStar, kIncrement, kDecrement)) {
      get_token();
    } else if (!is_sizeof) {
      return Prefixes::kBeforeOperand;
    }
  }
}

// operand: prefixes [ ( name | constant | string { string } | "(" expression ")" ) postfix ]
void exp_term() {
  TRACE_ROUTINE();
  const Prefixes prefixes = exp_preop();
  if (prefixes == Prefixes::kWholeOperand) return;
  if (prefixes == Prefixes::kInParentheses) {
    enclosed_expr(kRightParen);
  } else if (at(kIdentifier, kInteger, kLongInteger, kFloating, kCharacter)) {
    get_token();
  } else if (at(kString)) {
    while (at(kString)) get_token();
  } else {
    return;
  }
  exp_postop();
}

// Takes an infix operator, and keeps count of each "?" that still waits for its ":".
void exp_op(int& open_conditionals) {
  if (at(kQuestion)) ++open_conditionals;
  if (at(kColon) && open_conditionals > 0) --open_conditionals;
  get_token();
}

// expression: [ operand { operator operand } ]
void expression(Token end, Comma comma) {
  TRACE_ROUTINE();
  const NestingGuard guard;
  int open_conditionals = 0;  // between "?" and ":", neither "," nor ":" can be the end
  const auto at_end = [&] {
    if (open_conditionals > 0 && at(kComma, kColon)) return false;
    return (comma == Comma::kEnds && at(kComma)) || is_delim(end);
  };

  if (at_end()) return;
  for (exp_term(); !at_end(); exp_term()) {
    if (!is_infix_operator(cur_tok)) {
      err_at_token("Binary or ternary operator expected at '", "'");
      needend(end);
      return;
    }
    exp_op(open_conditionals);
  }
}

}  // namespace

void expr(Token end) { expression(end, Comma::kIsOperator); }

void expr1(Token end) {
  if (at(kComma) || is_delim(end)) return err1("Null expression");
  expression(end, Comma::kEnds);
}

void declarator_expr() { expression(kSemicolon, Comma::kEnds); }

void element_expr() {
  const Saved in_list{in_initializer_list, true};
  con_expr(kComma);
}

bool is_expr_tok() {
  return at(kSizeof) ||
         !(is_keyword(cur_tok) || at(kSemicolon, kLeftBrace, kRightBrace, kEndOfFile));
}
