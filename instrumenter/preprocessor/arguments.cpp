#include "preprocessor/arguments.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/conversions.h"
#include "base/markers.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "lexer/readers.h"
#include "lexer/skipping.h"
#include "platform/ascii.h"
#include "preprocessor/definition.h"
#include "preprocessor/expansion.h"

namespace {

constexpr std::size_t kMaxArgumentText = 1000;  // for all of a call's, each with a terminator
constexpr std::size_t kMaxSubstitution = 995;

using Arguments = std::vector<std::string>;

// The arguments of one call, as they are read.
struct Call {
  int line = t_line;  // of the "("
  BoundedText text{kMaxArgumentText};

  [[nodiscard]] std::string where(std::string_view words) const {
    return line == t_line ? "" : str_mcat(words, conv2s(line));
  }

  void check_room() const {
    if (text.overflowed()) {
      fatal(str_mcat("Macro arg starting at line ", conv2s(line), " is too long"));
    }
  }
};

// Reads one token of an argument that began at `start`, or the white space before one.
void read_piece(BoundedText& text, std::size_t start) {
  if (is_id_start(ch)) return copy_name(text);
  if (is_quote(ch)) return copy_literal(text);
  if (enable_name()) return append_blank(text, start);
  const char character = expanding ? ch : unmarked(ch);
  sysnext();
  if (character == '\n') bump_line();
  if (character == '\n' || is_blank(character) || (character == '/' && skip_comment())) {
    append_blank(text, start);
  } else {
    text.append(character);
  }
}

// Reads up to the "," or ")" that ends an argument. False if the input, or the argument that the
// call stands in, ends first.
bool a1parse(Call& call, Arguments& arguments) {
  const std::size_t start = call.text.size();
  for (int depth = 0; depth > 0 || (ch != ',' && ch != ')'); call.check_room()) {
    if (ch == END_FILE || (expanding && ch == EORT)) {
      err3("Runon macro call", call.where(" at line "), "--last arg set to null");
      return false;
    }
    if (ch == '(') ++depth;
    if (ch == ')') --depth;
    read_piece(call.text, start);
  }
  arguments.emplace_back(call.text.view().substr(start));
  call.text.append('\0');
  call.check_room();
  return true;
}

// The arguments of a call; none after an error.
Arguments aparse(std::string_view name, int nargs) {
  TRACE_ROUTINE();
  if (!sys_accept('(')) internal_err("aparse: Can't happen");
  Call call;
  Arguments arguments;
  if (ch != ')') {
    do {
      if (!a1parse(call, arguments)) return {};
    } while (sys_accept(','));
  }
  sysnext();
  if (nargs == 0 && arguments == Arguments{""}) return {};  // only white space
  if (std::ssize(arguments) == nargs) return arguments;
  err1(str_mcat("Call to macro ", name, call.where(" starting at line "), " requires ",
                conv2s(nargs), " arguments"));
  return {};
}

void aexpand(Arguments& arguments) {
  for (std::string& argument : arguments) argument = rescan_argument(argument);
}

std::string stringize(std::string_view argument) {
  std::string literal = "\"";
  while (!argument.empty()) {
    const bool is_literal = is_quote(argument.front());
    const std::string_view piece = is_literal ? in_string(argument) : argument.substr(0, 1);
    for (const char character : piece) {
      if (is_literal && (character == '"' || character == '\\')) literal += '\\';
      if (character != EXPAND_OFF) literal += character;
    }
    argument.remove_prefix(piece.size());
  }
  return literal + '"';
}

// Takes the next piece off a replacement text: a formal, which gives its argument, or plain text.
std::string take_piece(std::string_view& rtext, const Arguments& arguments) {
  static constexpr std::array kMarkers{ARG, POUND, CONCAT_FLAG};
  const char marker = rtext.front();
  const bool is_formal = marker == ARG || marker == POUND;
  const std::string_view piece =
      rtext.substr(0, is_formal ? 2 : rtext.find_first_of(kMarkers.data(), 0, kMarkers.size()));
  rtext.remove_prefix(piece.size());
  if (!is_formal) return std::string{piece};
  if (arguments.empty()) return " ";
  const std::string& argument = arguments[piece[1] - '0'];
  return marker == ARG ? argument : stringize(argument);
}

std::string substitute(std::string_view name, std::string_view rtext, const Arguments& arguments) {
  TRACE_ROUTINE();
  std::string text;
  std::size_t operand = 0;  // where the left operand of a ## would begin; it may be empty
  for (bool pasting = false; !rtext.empty();) {
    const char marker = rtext.front();
    if (marker == CONCAT_FLAG) {
      text.erase(std::max(text.find_last_not_of(' ') + 1, operand));
      rtext.remove_prefix(std::min(rtext.find_first_not_of(' ', 1), rtext.size()));
      pasting = text.size() > operand;
    } else if (std::exchange(pasting, false)) {
      text += take_piece(rtext, arguments);
    } else {
      if (marker == ARG) operand = text.size();
      append_apart(text, take_piece(rtext, arguments));
    }
    if (text.size() > kMaxSubstitution) {
      err3("Macro expansion for ", name, " is too long...\nExpansion set to empty string");
      return "";
    }
  }
  return text;
}

}  // namespace

std::string expand(std::string_view name, const mst_entry& macro) {
  TRACE_ROUTINE();
  Arguments arguments;
  if (macro.is_function_like()) arguments = aparse(name, macro.nargs);
  aexpand(arguments);
  return substitute(name, macro.rtext, arguments);
}
