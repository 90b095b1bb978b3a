#include "base/conversions.h"

#include <cstdint>

#include "base/tracing.h"
#include "platform/ascii.h"

namespace {

constexpr std::string_view kEscapeLetters = "abfnrtv";
constexpr std::string_view kEscapeValues = "\a\b\f\n\r\t\v";

// The value of the digits at the front of the text.
unsigned leading_number(std::string_view text, int base) {
  unsigned value = 0;
  for (const char character : text) {
    const int digit = is_base_digit(character, base);
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
  }
  return value;
}

}  // namespace

int is_base_digit(char character, int base) {
  if (is_digit(character)) return character - '0';
  if (base == 16 && character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (base == 16 && character >= 'A' && character <= 'F') return character - 'A' + 10;
  return -1;
}

int char_val(std::string_view text) {
  TRACE_ROUTINE();
  if (text.empty()) return 0;
  if (text[0] != '\\' || text.size() == 1) return static_cast<signed char>(text[0]);
  const char escape = text[1];
  if (escape >= '0' && escape <= '7') {
    return static_cast<std::int16_t>(leading_number(text.substr(1), 8));
  }
  if (escape == 'x') return static_cast<signed char>(leading_number(text.substr(2), 16));
  const std::size_t index = kEscapeLetters.find(escape);
  return static_cast<signed char>(index != std::string_view::npos ? kEscapeValues[index] : escape);
}
