#include "insertion/entry.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "base/function.h"
#include "base/options.h"
#include "base/tracing.h"
#include "insertion/printers.h"
#include "insertion/synonyms.h"
#include "insertion/writing.h"
#include "io/diagnostics.h"
#include "io/hold.h"
#include "io/input.h"
#include "lexer/current_token.h"

namespace {

// Starts a new line, after an empty one if the body has declarations.
void open_line() {
  if (last_tok != Token::kLeftBrace && last_tok != Token::kSemicolon) {
    warn1("so_entry:  can't happen");
    std::printf("last_tok: %d\n", static_cast<int>(last_tok));
  }
  syssput(last_tok == Token::kLeftBrace ? "\n" : "\n\n");
  put_indent();
}

// Starts the library and, if main has an argument count that can be lowered, hands it the
// arguments.
void put_start_up() {
  syssput(macro_name(Macro::kInit));
  syssput("();\n");
  const std::vector<Formal>& formals = current_function.formals;
  if (formals.size() >= 2 && !formals[0].is_const) {
    put_indent();
    syssput(str_mcat(macro_name(Macro::kParse), '(', formals[0].name, ", ", formals[1].name,
                     ", \"++\", \"--\");\n"));
  }
  sysnlput();
  put_indent();
}

void put_entry_macro() {
  if (current_function.formals.empty()) {
    put_macro_statement(options.tick_style ? Macro::kTick : Macro::kTickB);
    return;
  }
  put_macro_head(options.tick_style ? Macro::kTraceP : Macro::kTracePB);
  syssput(", ");
  if (options.usr_output) {
    so_usrout();
  } else {
    so_printf();
  }
}

}  // namespace

void so_begin() {
  current_function.fn_gen = true;
  current_function.fn_written = false;
  current_function.fn_warned = false;
}

void so_disable() {
  TRACE_ROUTINE();
  if (!current_function.fn_written) {
    current_function.fn_gen = false;
  } else if (!std::exchange(current_function.fn_warned, true)) {
    warn1("Vantrel macros generated for this function");
  }
}

void so_entry() {
  TRACE_ROUTINE();
  if (is_inside_macro()) {
    warn1("Macro found where entry macro should be");
    current_function.fn_gen = false;
  }
  if (!current_function.fn_gen || t_inlevel != 0) return;
  current_function.fn_written = true;

  open_line();
  if (current_function.fn_name == "main") put_start_up();
  put_entry_macro();

  // The exit insertion brings its own line breaks to a closing brace or a return.
  const std::string_view next = syshnldel();
  const bool is_exit = next == "}" || next == "return";
  if (!is_exit) syssput("\n\n");
}
