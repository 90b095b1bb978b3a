/*
 * Passes over text that is not to become tokens. Both skip_ws and skip_pp accept a "/" first and
 * let skip_comment decide by the character after it. If no comment begins there, skip_ws puts the
 * "/" back for its caller, whereas skip_pp just goes on.
 */
#include "lexer/skipping.h"

#include "base/conversions.h"
#include "base/options.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/hold.h"
#include "io/input.h"
#include "lexer/current_token.h"
#include "platform/ascii.h"

namespace {

bool pass_newline() {
  if (!sys_accept('\n')) return false;
  bump_line();
  return true;
}

// Called after the "/*".
void skip_block_comment() {
  TRACE_ROUTINE();
  const int line = t_line;
  syshflush();
  const auto unheld = syshsuspend();
  for (int depth = 1; depth > 0;) {
    sys_skip_while([](char next) { return next != '*' && next != '/' && next != '\n'; });
    if (sys_accept('*')) {
      if (sys_accept('/')) --depth;
    } else if (sys_accept('/')) {
      if (options.allow_nesting && sys_accept('*')) ++depth;
    } else if (pass_newline()) {
      layout.line_start = true;
    } else {
      err2("File ends in a comment starting at line ", conv2s(line));
      break;
    }
  }
  syshflush();
}

// Skipped text need not be C, so an unclosed literal just ends with its line.
void skip_literal() {
  const char quote = ch;
  for (sysnext(); !at_line_end() && !sys_accept(quote);) {
    // The character after a backslash is passed untested, so an escaped quote does not close the
    // literal.
    sys_accept('\\');
    if (!at_line_end()) sysnext();
  }
}

}  // namespace

void skip_bl() { sys_skip_while(is_space); }

void skip_ws(Newlines newlines) {
  for (;;) {
    skip_bl();
    if (newlines == Newlines::kSkip && pass_newline()) continue;
    if (!sys_accept('/')) return;
    if (!skip_comment()) break;
  }
  sys_pushback('/');
}

bool skip_comment() {
  if (sys_accept('*')) {
    skip_block_comment();
    return true;
  }
  if (ch != '/' || !options.line_comments) return false;
  skip_1line();
  return true;
}

void skip_1line() {
  sys_skip_while([](char next) { return next != '\n'; });
}

void skip_pp() {
  while (!at_line_end()) {
    if (is_quote(ch)) {
      skip_literal();
    } else if (sys_accept('/')) {
      skip_comment();
    } else {
      sysnext();
    }
  }
  syshflush();
}

void skip_past() {
  skip_pp();
  pass_newline();
}
