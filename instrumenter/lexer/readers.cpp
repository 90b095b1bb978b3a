#include "lexer/readers.h"

#include <algorithm>
#include <climits>

#include "base/conversions.h"
#include "base/markers.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "lexer/current_token.h"
#include "platform/ascii.h"

namespace {

bool accept_either(char lower, char upper) { return sys_accept(lower) || sys_accept(upper); }

// A number too large for a long is unsigned; of one too large for that, the low bits are kept.
void scan_number(int base) {
  unsigned long value = 0;
  for (int digit = 0; (digit = is_base_digit(ch, base)) >= 0; sysnext()) {
    value = value * base + digit;
  }
  t_value = {value, value > LONG_MAX};
}

// Reads digits and their suffix, of which only l or ll changes the kind of token.
Token t_int() {
  if (sys_accept('0')) {
    scan_number(accept_either('x', 'X') ? 16 : 8);
  } else {
    scan_number(10);
  }
  const bool is_unsigned = accept_either('u', 'U');
  const bool is_long = accept_either('l', 'L');
  if (is_long) accept_either('l', 'L');
  if (is_unsigned || accept_either('u', 'U')) t_value.is_unsigned = true;
  return is_long ? Token::kLongInteger : Token::kInteger;
}

// Neither a line's end nor the end of a macro's text may fall inside a literal.
bool cuts_literal_off() {
  return at_line_end() || (expanding && (ch == EORT || ch == END_OF_MACRO));
}

enum class LiteralEnd { kQuote, kLine, kNoRoom };

// Appends a literal's contents, and passes the closing quote. The text of the literal so far, for
// a message, begins at `start`.
LiteralEnd read_contents(char quote, BoundedText& text, std::size_t start) {
  for (bool escaped = false; text.room() > 0; sysnext()) {
    if (cuts_literal_off()) {
      err3("String crosses a line: \"", text.view().substr(start), "\"");
      return LiteralEnd::kLine;
    }
    if (!escaped && sys_accept(quote)) return LiteralEnd::kQuote;
    escaped = !escaped && ch == '\\';
    text.append(unmarked(ch));
  }
  return LiteralEnd::kNoRoom;
}

void copy_whole(auto test, BoundedText& text) {
  sys_copy_while(test, text);
  if (test(ch)) text.append(ch);  // there is no room left, so this overflows
}

}  // namespace

void t_id(BoundedText& name) {
  TRACE_ROUTINE();
  name.clear();
  sys_copy_while(is_id_char, name);
  if (name.room() == 0) err1("Identifier too long");
}

Token t_number(bool after_dot) {
  TRACE_ROUTINE();
  const Token integer = t_int();
  if (!after_dot) {
    if (sys_accept('.')) {
      t_int();
    } else if (ch != 'e' && ch != 'E') {
      return integer;
    }
  }
  if (accept_either('e', 'E')) {
    accept_either('+', '-');
    if (is_digit(ch)) {
      t_int();
    } else {
      err1("Ill formed floating constant");
    }
  }
  if (!accept_either('l', 'L')) accept_either('f', 'F');
  return Token::kFloating;
}

Token t_operator(Token prefix) {
  for (Token longer{}; (longer = extend_operator(prefix, ch)) != Token::NULL_TOK; sysnext()) {
    prefix = longer;
  }
  return prefix;
}

void t_string(BoundedText& text) {
  TRACE_ROUTINE();
  const int line = t_line;
  const char quote = ch;
  sysnext();
  if (read_contents(quote, text, text.size()) == LiteralEnd::kNoRoom) {
    err3("String starting at line ", conv2s(line), " is too long");
  }
}

void copy_name(BoundedText& text) { copy_whole(is_id_char, text); }

void copy_number(BoundedText& text) {
  copy_whole([](char character) { return is_id_char(character) || character == '.'; }, text);
}

void copy_literal(BoundedText& text) {
  const std::size_t start = text.size();
  const char quote = ch;
  text.append(quote);
  sysnext();
  // Where the room ran out, the quote overflows the text.
  if (read_contents(quote, text, start) != LiteralEnd::kLine) text.append(quote);
}

std::string_view in_string(std::string_view argument) {
  std::size_t length = 1;
  while (length < std::min(argument.size(), kMaxTokenLength)) {
    const char character = argument[length];
    length += character == '\\' ? 2 : 1;
    if (character == argument.front()) return argument.substr(0, length);
  }
  if (length >= kMaxTokenLength) {
    err3("Stringized argument starting at line ", conv2s(t_line), " is too long");
  } else {
    err2("Stringized argument crosses a line: ", argument);
  }
  return argument.substr(0, length);
}
