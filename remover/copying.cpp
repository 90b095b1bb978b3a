// In the tracing build the tracepoint "v" marks in the output where each piece begins and ends.
#include "copying.h"

#include <cstdio>

#include "files.h"
#include "options.h"
#include "platform/ascii.h"
#include "vr.h"

namespace {

// Set by skip_arg(). It goes before `gap`: discarded text is not collected either.
bool discarding;
Gap* gap;  // takes the text while it is being read

// The two tables run in parallel: the place of a character in one is the place of its code in the
// other.
void write_trigraph_for(char character) {
  const std::size_t index = kTrigraphMeanings.find(character);
  if (index == std::string_view::npos) return syscput(character);
  put_str("??");
  syscput(kTrigraphCodes[index]);
}

// In a literal, a backslash takes the next character with it.
void copy_with_escape() {
  // Looked at first, because copy_ch() replaces `ch`. An escaped newline is copied here too, so
  // do_string() sees only bare ones.
  const bool is_escape = ch == '\\';
  copy_ch();
  if (is_escape && ch != END_FILE) copy_ch();
}

void copy_line_comment() {
  while (!at_line_end()) {
    // A backslash takes the newline after it along, so the comment goes on into the next line.
    if (!copy_backslash()) copy_ch();
  }
}

// False if the file ends first.
bool copy_block_comment() {
  for (int depth = 1; depth > 0;) {
    pass_while([](char next) { return next != '*' && next != '/'; }, put_text);
    if (ch == END_FILE) return false;
    if (copy_if('*')) {
      if (copy_if('/')) --depth;
    } else if (!copy_if('/')) {
      copy_ch();
    } else if (copy_if('*')) {
      if (options.nested_comments) {
        ++depth;
      } else {
        std::printf("Line: %d, Warning: '/*' in comment ignored.\n", line_no);
      }
    }
  }
  return true;
}

// Called after the "/*" or "//".
void do_comment(bool is_block) {
  TICKB("do_comment");
  TRACE("v", put_str("<BEGIN COMMENT>"));
  // Kept for the message, as `line_no` moves on while the comment is copied.
  const int line = line_no;
  if (!is_block) {
    copy_line_comment();
  } else if (!copy_block_comment()) {
    std::printf("Unexpected End of File inside a comment starting at line: %d.\n", line);
    RETURN_VOID("do_comment");
  }
  TRACE("v", put_str("<END COMMENT>"));
  RETURN_VOID("do_comment");
}

// Copies one character, or a whole literal.
void copy_token() {
  if (is_quote(ch)) {
    do_string();
  } else {
    copy_ch();
  }
}

// Copies arguments up to the delimiter, or the ")" that closes them. False if the file ends first.
bool copy_up_to(char delimiter) {
  long depth = 0;
  // Up to ",", the text "f(a, b), c" gives "f(a, b)": the inner comma is passed at depth 1. The
  // delimiter itself stays in `ch`, not copied. Comments and literals are copied whole, so
  // brackets and commas in them do not count.
  for (do_ws(); depth > 0 || (ch != delimiter && ch != ')'); do_ws()) {
    if (ch == END_FILE) return false;
    if (ch == '(') ++depth;
    if (ch == ')') --depth;
    copy_token();
  }
  return true;
}

// What the routine copies, which is not written.
Gap kept_back(void (*copy)()) {
  Gap result;
  gap = &result;
  copy();
  // Calls must not nest: this goes back to writing, not to an outer gap.
  gap = nullptr;
  return result;
}

}  // namespace

void put_ch(char character) {
  if (discarding) return;
  if (gap != nullptr) {
    // Collected text keeps its plain characters; trigraphs are put in only on the way to the
    // output.
    gap->text += character;
  } else if (character == '\n') {
    sysnlput();
  } else if (options.trigraphs) {
    write_trigraph_for(character);
  } else {
    syscput(character);
  }
}

void put_text(std::string_view text) {
  if (discarding) return;
  for (const char character : text) put_ch(character);
}

void copy_ch() {
  put_ch(ch);
  next_ch();
}

bool copy_if(char character) {
  if (ch != character) return false;
  copy_ch();
  return true;
}

// True for any backslash, with or without a newline after it. Taking both at once keeps a
// continued line from looking ended.
bool copy_backslash() {
  if (!copy_if('\\')) return false;
  copy_if('\n');
  return true;
}

// The caller has already copied the first "/". On false nothing more has been taken, and that "/"
// was an operator.
bool copy_comment() {
  const bool is_block = ch == '*';
  if (!is_block && ch != '/') return false;
  copy_ch();
  do_comment(is_block);
  return true;
}

void do_ws() {
  TICKB("do_ws");
  for (;;) {
    while (is_blank(ch)) copy_ch();
    if (!copy_if('/')) RETURN_VOID("do_ws");
    // A division sign is copied like a blank, and the loop goes on after it: at " / b" it stops at
    // the "b". Only a gap keeps note of this.
    if (!copy_comment() && gap != nullptr) gap->has_operator = true;
  }
}

Gap read_gap() { return kept_back(do_ws); }

void do_string() {
  TICKB("do_string");
  TRACE("v", put_str("<START STRING>"));
  const int line = line_no;
  // The other kind of quote is an ordinary character inside the literal.
  const char quote = ch;
  for (copy_ch(); !copy_if(quote); copy_with_escape()) {
    if (ch == END_FILE) {
      std::printf("Unexpected End of File inside %s starting at line: %d.\n",
                  quote == '"' ? "string" : "character constant", line);
      RETURN_VOID("do_string");
    }
    // The literal is taken to end with its line, so a missing quote does not swallow the rest of
    // the file.
    if (copy_if('\n')) {
      std::printf("Run on string:  newline in string starting at line %d.\n", line);
      RETURN_VOID("do_string");
    }
    if (ch == '\\') STAT("v_esc");
  }
  TRACE("v", put_str("<END STRING>"));
  RETURN_VOID("do_string");
}

void do_pp(std::string& name) {
  TICKB("do_pp");
  TRACE("v", put_str("<BEGIN PP>"));
  copy_ch();
  // Blanks and comments may stand between the "#" and the name. The letters are added to `name`,
  // which stays as it was if there are none.
  for (do_ws(); is_letter(ch); copy_ch()) name += ch;
  // A block comment that spans lines is copied by do_ws(), so the directive goes on after it.
  for (do_ws(); !at_line_end(); do_ws()) {
    if (!copy_backslash()) copy_token();
  }
  TRACE("v", put_str("<END PP>"));
  RETURN_VOID("do_pp");
}

// Stops at the ")" that closes the macro and leaves it in `ch` for the caller.
void do_arg() {
  TICKB("do_arg");
  TRACE("v", put_str("<BEGIN ARG>"));
  const int line = line_no;
  if (!copy_up_to(')')) {
    std::printf("Unexpected End of File inside a Vantrel macro starting at line: %d.\n", line);
    RETURN_VOID("do_arg");
  }
  TRACE("v", put_str("<END ARG>"));
  RETURN_VOID("do_arg");
}

// A sole argument ends at the ")" instead. If the file ends first, the result is what there was,
// without a message.
std::string read_first_arg() {
  return kept_back([] { copy_up_to(','); }).text;
}

// The text is still read, so lines are counted and complaints printed, but put_ch() and put_text()
// drop it.
void skip_arg() {
  discarding = true;
  do_arg();
  discarding = false;
}
