// The line breaks and indentation in front of a line are held back until its first word is known.
// If that is a macro, and the line holds nothing else, the line and the blank lines around it give
// way to one blank line; next to a brace, to none.
#include "scanner.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "context.h"
#include "copying.h"
#include "files.h"
#include "names.h"
#include "platform/ascii.h"
#include "vr.h"

namespace {

// Where an identifier stands.
enum class Place { kInLine, kLineStart, kAfterDeletedLine };

// Compilers take "$" and the bytes of UTF-8 in names.
constexpr auto is_extended = [](char c) { return c == '$' || static_cast<unsigned char>(c) > 127; };
constexpr auto is_name_start = [](char c) { return is_id_start(c) || is_extended(c); };
constexpr auto is_name_char = [](char c) { return is_id_char(c) || is_extended(c); };

long held_newlines;
std::string held_indent;
bool after_macro_line;  // a line has been deleted, and the next one's indentation is held
char last_class;        // of the last thing copied in the middle of a line; only "{" matters
Context context;
std::string identifier;

void flush_held_nl() {
  for (; held_newlines > 0; --held_newlines) sysnlput();
}

void flush_held_ws() {
  put_text(held_indent);
  held_indent.clear();
}

void flush_held() {
  flush_held_nl();
  flush_held_ws();
}

// Holds the newlines up to the next line that is not blank, and that line's indentation.
void hold_line_breaks() {
  for (held_newlines = 0; accept('\n'); ++held_newlines) read_while(is_blank, held_indent);
}

void copy_identifier() {
  flush_held();
  put_str(identifier);
  context.note_word(identifier);
}

// ---- Macro calls ----

// A call of one of the kit's macros, read as far as its "(".
struct Call {
  int line;         // of the name
  std::string gap;  // between the name and the "("
};

void expect_semicolon(const Call& call) {
  if (ch == ';') return;
  std::printf("Semicolon expected after Vantrel macro starting at line %d.\n", call.line);
}

void drop_arguments() {
  skip_arg();
  accept(')');
}

// A backslash may splice a name on.
void separate_from_keyword() {
  if (is_name_char(ch) || ch == '\\') put_ch(' ');
}

void begin_return() {
  flush_held();
  put_str("return");
  context.note_character(';');
}

void end_return(const Call& call) {
  expect_semicolon(call);
  copy_if(';');
}

void unwrap_void_return(const Call& call) {
  begin_return();
  drop_arguments();
  read_gap();
  separate_from_keyword();
  end_return(call);
}

// A call without a value is not the kit's, and stays as it is.
void copy_valueless_call(const Call& call, const std::string& argument) {
  std::printf("Line %d: Comma expected in Vantrel macro.\n", line_no);
  copy_identifier();
  put_text(call.gap + '(' + argument);
  context.note_character('(');
}

void unwrap_return(const Call& call) {
  const std::string tracepoint = read_first_arg();
  if (ch == ')') return copy_valueless_call(call, tracepoint);
  begin_return();
  put_text(call.gap);
  if (!accept(',')) {
    std::printf("Line %d: Unexpected End of File in Vantrel macro.\n", line_no);
    return;
  }
  if (call.gap.empty()) separate_from_keyword();
  do_arg();
  accept(')');
  do_ws();
  end_return(call);
}

// Called after a macro that began its line.
void close_deleted_line(Place place) {
  const std::string macro_indent = std::exchange(held_indent, {});
  held_newlines = 0;
  std::string post_blanks;
  read_while(is_blank, post_blanks);
  if (ch != '\n') {
    sysnlput();
    put_text(post_blanks);
    return;
  }
  hold_line_breaks();
  held_newlines = 0;
  after_macro_line = true;
  if (place == Place::kLineStart) {
    sysnlput();
    if (ch != '}' && last_class != '{') sysnlput();
  }
  if (ch == '}' && context.has_bare_label()) {
    put_text(macro_indent + ";\n");
    context.note_character(';');
  }
}

// Whether the call is one that opens or closes its routine, as do all that vrins writes. A TICK
// or TRACEP is told by its first argument, which this takes.
bool frames_routine(Macro macro) {
  using enum Macro;
  if (macro == kTick || macro == kTraceP) return context.awaits_entry(read_first_arg());
  return macro == kName || macro == kDisable || macro == kInit || macro == kParse ||
         macro == kTickB || macro == kTracePB || macro == kTickX;
}

// A body leaves its ";" behind, so that the next statement does not take its place. So does a call
// that only may be a body, unless vrins may have put it in front of the real one.
void delete_call(Macro macro, const Call& call, Place place) {
  const bool is_body =
      context.expects_body() || (context.may_expect_body() && !frames_routine(macro));
  if (is_body || place == Place::kInLine) flush_held();
  drop_arguments();
  expect_semicolon(call);
  if (is_body) return;
  accept(';');
  context.note_deletion();
  if (place != Place::kInLine) close_deleted_line(place);
}

// ---- The main loop ----

// Reads what follows a macro's name. If that is no "(", the name was something else after all.
std::optional<Call> open_call() {
  const int line = line_no;
  Gap gap = read_gap();
  if (!gap.has_operator && accept('(')) return Call{line, std::move(gap.text)};
  std::printf("Line %d: Open parenthesis expected after Vantrel macro.\n", line_no);
  copy_identifier();
  put_text(gap.text);
  return std::nullopt;
}

void do_id(Place place) {
  TICKB("do_id");
  get_id(identifier);
  pass_while(is_name_char, [](std::string_view rest) { identifier += rest; });
  if (is_return_void(identifier)) {
    if (const auto call = open_call()) unwrap_void_return(*call);
  } else if (is_return(identifier)) {
    if (const auto call = open_call()) unwrap_return(*call);
  } else if (const std::optional macro = is_vantrel(identifier)) {
    if (const auto call = open_call()) delete_call(*macro, *call, place);
  } else {
    copy_identifier();
    while (copy_backslash()) pass_while(is_name_char, put_str);  // a spliced tail is no macro
  }
  RETURN_VOID("do_id");
}

// Acts on the first thing on a line, while the line breaks and indentation before it are held.
void begin_line(Place place) {
  if (is_name_start(ch)) return do_id(place);
  if (ch == '#' && place == Place::kLineStart) held_indent.clear();
  flush_held();
}

void copy_directive() {
  std::string name;
  do_pp(name);
  context.note_directive(name);
}

void copy_other() {
  const char character = ch;
  if (character == '}' && context.has_bare_label()) put_text("; ");
  if (is_quote(character)) {
    do_string();
  } else if (copy_if('/')) {
    if (copy_comment()) return;
  } else if (copy_if('*')) {
    if (ch == '/') {
      std::printf("Warning:  Line %d,  '*/' seen outside a comment.\n", line_no);
      return copy_ch();
    }
  } else {
    STAT("v_default");
    copy_ch();
  }
  last_class = character;
  context.note_character(character);
}

}  // namespace

void delete_macros() {
  TICKB("delete");
  while (ch != END_FILE) {
    if (std::exchange(after_macro_line, false)) {
      begin_line(Place::kAfterDeletedLine);
    } else if (ch == '\n') {
      check_abort();
      hold_line_breaks();
      begin_line(Place::kLineStart);
    } else if (is_name_start(ch)) {
      do_id(Place::kInLine);
      last_class = 'a';
    } else if (ch == '#') {
      copy_directive();
    } else {
      copy_other();
    }
  }
  RETURN_VOID("delete");
}
