#include "base/conversions.h"

#include <climits>

#include "base/tracing.h"
#include "platform/ascii.h"

namespace {

constexpr std::string_view kEscapeLetters = "abfnrtv";
constexpr std::string_view kEscapeValues = "\a\b\f\n\r\t\v";

// Takes at most `limit` digits off the front of the text, and gives their value.
unsigned take_number(std::string_view& text, int base, std::size_t limit) {
  unsigned value = 0;
  for (; limit > 0 && !text.empty(); --limit, text.remove_prefix(1)) {
    const int digit = is_base_digit(text.front(), base);
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
  }
  return value;
}

unsigned char take_byte(std::string_view& text) {
  const char byte = text.front();
  text.remove_prefix(1);
  return byte;
}

// Takes a character or an escape off the front of the text, and gives its code.
unsigned take_character(std::string_view& text) {
  const unsigned char first = take_byte(text);
  if (first != '\\' || text.empty()) return first;
  if (text.front() >= '0' && text.front() <= '7') return take_number(text, 8, 3);
  const unsigned char escape = take_byte(text);
  if (escape == 'x') return take_number(text, 16, text.size());
  const std::size_t index = kEscapeLetters.find(static_cast<char>(escape));
  return index != std::string_view::npos ? kEscapeValues[index] : escape;
}

}  // namespace

int is_base_digit(char character, int base) {
  if (is_digit(character)) return character - '0';
  if (base == 16 && character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (base == 16 && character >= 'A' && character <= 'F') return character - 'A' + 10;
  return -1;
}

// One character is a char or a wchar_t; several are the bytes of an int, the last one lowest.
int char_val(std::string_view text, bool is_wide) {
  TRACE_ROUTINE();
  unsigned value = 0;
  int count = 0;
  for (; !text.empty(); ++count) {
    const unsigned code = take_character(text);
    value = is_wide ? code : (value << CHAR_BIT) | (code & UCHAR_MAX);
  }
  return is_wide || count > 1 ? static_cast<int>(value) : static_cast<char>(value);
}
