#include "insertion/exits.h"

#include <algorithm>

#include "base/function.h"
#include "base/options.h"
#include "base/tracing.h"
#include "insertion/writing.h"
#include "io/diagnostics.h"
#include "io/hold.h"
#include "io/input.h"
#include "lexer/current_token.h"
#include "platform/ascii.h"

namespace {

// No macro returns a structure, and none keeps the precision of a long double.
std::optional<Macro> return_macro(Type type) {
  switch (type) {
    case Type::kBool: return Macro::kReturnBool;
    case Type::kChar: return Macro::kReturnChar;
    case Type::kShort:
    case Type::kInt:
    case Type::kSigned:
    case Type::kEnum: return Macro::kReturnInt;
    case Type::kUnsigned: return Macro::kReturnUint;
    case Type::kLong: return Macro::kReturnLong;
    case Type::kUnsignedLong: return Macro::kReturnUlong;
    case Type::kFloat: return Macro::kReturnFloat;
    case Type::kDouble: return Macro::kReturnDouble;
    case Type::kString: return Macro::kReturnString;
    case Type::kPointer:
    case Type::kArray:
    case Type::kFunction: return Macro::kReturnPtr;
    default: return std::nullopt;
  }
}

// Only a function that got its entry macro gets exit macros, and only in the main file's text.
bool may_write() { return current_function.fn_written && t_inlevel == 0; }

bool layout_is_blank() {
  return syshlayout().find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

void release_layout() { syshrelease(syshlayout().size()); }

// Drops the keyword, and rebuilds the white space in front of it. A layout that holds anything
// else, or more blanks than were recorded, stays as it is.
void drop_keyword() {
  const BoundedText& blanks = layout.line_start ? layout.indent_buf : layout.blank_buf;
  const bool rebuild = layout_is_blank() && blanks.room() > 0;
  if (!rebuild) release_layout();
  syshkill();
  if (!rebuild) return;
  if (layout.line_start) {
    put_newlines();
    put_indent();
  } else {
    put_blanks();
  }
}

// A macro's argument must end in front of the ";", and can hold neither an #include nor the
// parentheses that the skipped groups of an #if leave open.
bool fits_in_macro(const Return& statement, std::string_view value) {
  if (!statement.keyword_dropped || t_origin == Origin::kMacroRest) return false;
  if (layout.directives == statement.directives) return true;
  return value.find("include") == std::string_view::npos &&
         std::ranges::count(value, '(') == std::ranges::count(value, ')');
}

void put_unchanged(const Return& statement, std::string_view value) {
  if (statement.keyword_dropped) syssput("return");
  syssput(value);
}

void put_return_macro(Macro macro, std::string_view value) {
  put_macro_head(macro);
  sysput(',');
  syssput(value);
  if (layout.after_directive) release_layout();
  sysput(')');
}

// Comments between the keyword and the ";" go in front of the macro, where the remover keeps them.
void put_void_macro(std::string_view comments) {
  syssput(comments);
  if (layout.after_directive || !layout_is_blank()) release_layout();
  put_macro_head(Macro::kReturnVoid);
  sysput(')');
}

void put_exit_then_return(const Return& statement, std::string_view value) {
  if (statement.position == Position::kBody) {
    syssput("{ ");
    put_macro_statement(Macro::kTickX);
    sysput(' ');
    put_unchanged(statement, value);
    syshflush();
    syssput(" }");
  } else {
    const std::string new_line = '\n' + statement.indentation;
    syssput(new_line);
    put_macro_statement(Macro::kTickX);
    syssput(new_line);
    put_unchanged(statement, value);
  }
}

}  // namespace

Return so_1exit(Position position) {
  TRACE_ROUTINE();
  Return statement;
  if (!current_function.fn_gen) return statement;
  const bool ret_in_macro = is_inside_macro();
  if (ret_in_macro) {
    warn1("Return inside macro expansion");
    return statement;
  }
  if (!may_write()) return statement;

  statement.position = position;
  statement.rewritten = true;
  statement.keyword_dropped = t_origin == Origin::kSource;
  statement.directives = layout.directives;
  if (statement.keyword_dropped) {
    drop_keyword();
  } else {
    release_layout();
  }
  sys_divert();
  return statement;
}

void so_2exit(Return& statement, bool has_value) {
  TRACE_ROUTINE();
  if (!statement.rewritten || options.tick_style) return;
  if (!has_value && current_function.fn_type != Type::kVoid) {
    warn1("Void return from function of non-void type");
  }
  statement.macro = has_value ? return_macro(current_function.fn_type) : Macro::kReturnVoid;
  statement.indentation = layout.indent_buf.view();
}

void so_3exit(const Return& statement) {
  TRACE_ROUTINE();
  if (!statement.rewritten) return;
  const std::string_view value = sys_undivert();
  if (options.tick_style) {
    put_unchanged(statement, value);
  } else if (!statement.macro || !fits_in_macro(statement, value)) {
    put_exit_then_return(statement, value);
  } else if (statement.macro == Macro::kReturnVoid) {
    put_void_macro(value);
  } else {
    put_return_macro(*statement.macro, value);
  }
}

void so_leave(bool reachable) {
  TRACE_ROUTINE();
  if (!reachable || !may_write() || options.tick_style || cur_tok != Token::kRightBrace) return;
  if (t_origin == Origin::kMacroRest) {
    warn1("Return inside macro expansion");
    return;
  }
  // The lines of the layout that hold anything stay; the white space after them is rebuilt.
  const std::string_view text = syshlayout();
  if (!layout_is_blank()) {
    syshrelease(std::min(text.find('\n', text.find_last_not_of(kWhiteSpace)), text.size()));
  }
  syshdrop(syshlayout().size());
  syssput("\n\n");
  put_indent();
  put_macro_statement(Macro::kTickX);
  sysnlput();
}
