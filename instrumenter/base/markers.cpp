/*
 * Keeps text from outside from passing for the preprocessor's markers, and spells out marked-up
 * text for traces.
 */
#include "base/markers.h"

#include "base/tracing.h"
#include "platform/file.h"

char unmarked(char character) {
  constexpr char kDelete = 127;
  // One range test is enough because the markers have the adjacent codes 1 to 6. A marker added
  // outside that range would need a test of its own.
  const bool is_marker = character >= ARG && character <= END_OF_MACRO;
  return is_marker || character == END_FILE ? kDelete : character;
}

std::string unmarked(std::string_view text) {
  TRACE_ROUTINE();
  std::string result{text};
  for (char& character : result) character = unmarked(character);
  return result;
}

std::string char_name(char character) {
  switch (character) {
    case '\0': return "<\\0>";
    // The colon leads on to the digit that follows the marker: ARG and '1', the second formal,
    // show as "ARG:1".
    case ARG: return "ARG:";
    case POUND: return "POUND:";
    case CONCAT_FLAG: return "<CONCAT_FLAG>";
    case EORT: return "<EORT>";
    case EXPAND_OFF: return "<EXPAND_OFF>";
    case '\a': return "<ALERT>";
    case '\t': return "<TAB>";
    case '\n': return "<NL>";
    case '\r': return "<CR>";
    case END_FILE: return "<END_FILE>";
    case ' ': return "< >";
    default: return {character};
  }
}

std::string str_image(std::string_view text) {
  std::string image;
  for (const char character : text) image += char_name(character);
  return image;
}
