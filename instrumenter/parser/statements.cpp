/*
 * Parses function bodies by recursive descent, calling the semantic and insertion hooks at fixed
 * points between tokens. `stat1` takes any labels and then picks a routine by the current token;
 * those routines call it again for nested statements, and its false result is what ends a
 * statement list. What `break`, `continue` and `case` may do depends on the enclosing statements,
 * which `jumps` records. The hooks' places among the token calls matter, since taking a token
 * moves the point at which they act.
 */
#include "parser/statements.h"

#include "base/saved.h"
#include "base/tracing.h"
#include "insertion/entry.h"
#include "insertion/exits.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "lexer/skipping.h"
#include "parser/declarations.h"
#include "parser/expressions.h"
#include "parser/matching.h"
#include "semantics/declarations.h"
#include "semantics/reachability.h"
#include "semantics/symbols.h"

namespace {

using enum Token;

// What the enclosing statements allow.
struct Jumps {
  bool can_break = false;
  bool can_continue = false;
  bool can_case = false;
};

Jumps jumps;

// A loop passes `can_case` on and a switch passes `can_continue` on, so in `for (;;) switch (x) {
// case 1: continue; }` the `continue` is accepted and all three flags are true.
Saved<Jumps> enter_loop() { return {jumps, {true, true, jumps.can_case}}; }
Saved<Jumps> enter_switch() { return {jumps, {true, jumps.can_continue, true}}; }

bool stat1(Position position);

void stat_list() {
  while (stat1(Position::kInList)) {
  }
}

// block: "{" { declaration } { statement } "}"
void block() {
  must(kLeftBrace);
  st_begin();
  block_dcls();
  stat_list();
  need(kRightBrace);
  st_end();
}

// condition: "(" expression ")"
void condition() {
  need(kLeftParen);
  expr(kRightParen);
  need(kRightParen);
}

// if-statement: "if" condition statement [ "else" statement ]
void do_if() {
  must(kIf);
  condition();
  sf_if_begin();
  stat1(Position::kBody);
  // The innermost `if` tests for `else` first, so in `if (a) if (b) x; else y;` the `else` goes to
  // `if (b)`.
  if (accept(kElse)) {
    sf_else();
    stat1(Position::kBody);
  }
  sf_if_end();
}

// switch-statement: "switch" condition statement
void do_switch() {
  const auto scope = enter_switch();
  must(kSwitch);
  condition();
  sf_switch_begin();
  stat1(Position::kBody);
  sf_switch_end();
}

// while-statement: "while" condition statement
void do_while() {
  const auto scope = enter_loop();
  must(kWhile);
  condition();
  sf_while_begin();
  stat1(Position::kBody);
  sf_while_end();
}

// do-statement: "do" statement "while" condition ";"
void do_do() {
  const auto scope = enter_loop();
  must(kDo);
  sf_do_begin();
  stat1(Position::kBody);
  sf_do_end();
  need(kWhile);
  condition();
  need(kSemicolon);
}

// for-statement: "for" "(" expression ";" expression ";" expression ")" statement
void do_for() {
  const auto scope = enter_loop();
  must(kFor);
  need(kLeftParen);
  expr(kSemicolon);
  need(kSemicolon);
  // Asked before the condition is parsed, because afterwards a ";" is current in either case. For
  // `for (;;)` the argument is true, as the condition is empty.
  sf_for_begin(at(kSemicolon));
  expr(kSemicolon);
  need(kSemicolon);
  expr(kRightParen);
  need(kRightParen);
  stat1(Position::kBody);
  sf_for_end();
}

// break-statement: "break" ";"
void do_break() {
  // A misplaced `break` is reported but still parsed as usual, so one error doesn't upset the
  // statements after it.
  if (!jumps.can_break) err1("'break' does not match any statement");
  sf_break();
  must(kBreak);
  need(kSemicolon);
}

// continue-statement: "continue" ";"
void do_continue() {
  if (!jumps.can_continue) err1("'continue' appears outside do, while and if");
  must(kContinue);
  need(kSemicolon);
}

// goto-statement: "goto" name ";"
void do_goto() {
  sf_noreach();
  must(kGoto);
  need(kIdentifier);
  needend(kSemicolon);
}

// return-statement: "return" expression ";"
void do_return(Position position) {
  TRACE_ROUTINE();
  sf_return();
  Return statement = so_1exit(position);
  must(kReturn);
  // The flag tells whether a value follows: `return;` gives false, and `expr` then returns at once
  // with the ";" still current. The third call comes after the value but before the ";" is taken.
  so_2exit(statement, !at(kSemicolon));
  expr(kSemicolon);
  so_3exit(statement);
  need(kSemicolon);
}

// expression-statement: expression ";"
bool expression_statement() {
  // Returning false ends the surrounding statement list, so the caller goes on to ask for its "}"
  // at the declaration.
  if (is_type()) {
    err1("Declaration in code: check brace structure");
    return false;
  }
  if (!is_expr_tok()) return false;
  sf_reach();
  expr(kSemicolon);
  need(kSemicolon);
  return true;
}

void do_case() {
  if (!jumps.can_case) err1("'case' appears outside of any switch");
  sf_label();
  must(kCase);
  // Stops at the label's own colon, which `labels` then takes. In `case a ? 1 : 2:` the first
  // colon belongs to the "?" and is passed over.
  con_expr(kColon);
}

void do_default() {
  if (!jumps.can_case) err1("'default' appears outside of a switch");
  sf_default();
  must(kDefault);
}

void do_label() {
  sf_label();
  must(kIdentifier);
}

// The colon is sought among the characters, since the parser looks only one token ahead.
bool at_label() {
  if (!at(kIdentifier)) return false;
  skip_ws(Newlines::kStop);
  return ch == ':';
}

// labels: { ( "case" constant-expression | "default" | name ) ":" }
void labels() {
  // The colon is demanded in the loop's step, after each label and before the next is looked for,
  // so `case 1: case 2: x:` takes three rounds.
  for (;; need(kColon)) {
    if (at(kCase)) {
      do_case();
    } else if (at(kDefault)) {
      do_default();
    } else if (at_label()) {
      do_label();
    } else {
      return;
    }
  }
}

// Parses a statement with its labels. False, with the token not taken, if none can begin here.
bool stat1(Position position) {
  TRACE_ROUTINE();
  const NestingGuard guard;
  labels();
  switch (cur_tok) {
    case kSemicolon: must(kSemicolon); break;
    case kLeftBrace: block(); break;
    case kIf: do_if(); break;
    case kSwitch: do_switch(); break;
    case kWhile: do_while(); break;
    case kDo: do_do(); break;
    case kFor: do_for(); break;
    case kBreak: do_break(); break;
    case kContinue: do_continue(); break;
    case kGoto: do_goto(); break;
    case kReturn: do_return(position); break;
    // A "}" lands here and is refused untouched, which is how a block's list normally ends. Labels
    // read before it stay taken.
    default: return expression_statement();
  }
  return true;
}

}  // namespace

// body: "{" { declaration } { statement } "}"
void body() {
  TRACE_ROUTINE();
  so_begin();
  must(kLeftBrace);
  st_begin();
  sd_formals();
  block_dcls();
  // Placed after the declarations, as they must come before the first statement.
  so_entry();
  sf_1body();
  stat_list();
  // Runs with the closing "}" still current, so it acts inside the body, after the last statement.
  so_leave(sf_2body());
  need(kRightBrace);
  st_end();
}
