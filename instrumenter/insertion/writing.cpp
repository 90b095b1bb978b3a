#include "insertion/writing.h"

#include <algorithm>

#include "base/function.h"
#include "base/tracing.h"
#include "insertion/synonyms.h"
#include "io/hold.h"
#include "lexer/current_token.h"

void put_newlines() {
  for (int count = std::min(take_newlines(), 2); count > 0; --count) sysnlput();
}

void put_blanks() { syssput(take_blanks()); }

void put_indent() { syssput(layout.indent_buf.view()); }

void put_macro_head(Macro macro) {
  TRACE_ROUTINE();
  syssput(macro_name(macro));
  syssput("(\"");
  syssput(current_function.fn_name);
  sysput('"');
}

void put_macro_statement(Macro macro) {
  put_macro_head(macro);
  syssput(");");
}
