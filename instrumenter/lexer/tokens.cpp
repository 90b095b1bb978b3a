// One table of spellings; the keyword and operator lookups are derived from it at compile time.
#include "lexer/tokens.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/tracing.h"

namespace {

// In order of code. The empty ones are not in use.
// clang-format off
constexpr auto kSpellings = std::to_array<std::string_view>({
    "<NULL>", "",
    "auto", "char", "const", "double", "enum", "extern", "float", "int", "long", "noalias",
    "register", "short", "static", "typedef", "signed", "struct", "union", "unsigned", "void",
    "volatile",
    "break", "case", "continue", "default", "do", "else", "for", "goto", "if", "return", "switch",
    "while", "entry", "sizeof", "", "",
    ";", "[", "{", "(", "]", "}", ")",
    ":", "?", "", "->", ".", "&&", "||", ",", "=",
    "&=", "/=", "<<=", "-=", "%=", "|=", "+=", ">>=", "*=", "^=",
    "&", "|", "+", "*", "^", "/", "<<", "-", "%", ">>", "==", ">=", ">", "<=", "<", "!=",
    "--", "++", "!", "~", "", "", "", "", "", "", "-", "+", "", "",
    "character", "end-of-file", "identifier", "integer", "float", "long integer", "string", "", "",
    "..."});
// clang-format on

constexpr std::size_t code(Token token) { return static_cast<std::size_t>(token); }

static_assert(kSpellings.size() == code(Token::kEllipsis) + 1);

// No two keywords share a slot, so a lookup is one comparison.
constexpr std::size_t kKeywordSlots = 128;

constexpr std::size_t keyword_slot(std::string_view name) {
  return (10 * name.front() + 3 * name.back() + name.size()) % kKeywordSlots;
}

constexpr auto kKeywords = [] {
  std::array<Token, kKeywordSlots> slots{};
  for (std::size_t keyword = code(Token::kAuto); keyword <= code(Token::kSizeof); ++keyword) {
    slots[keyword_slot(kSpellings[keyword])] = static_cast<Token>(keyword);
  }
  return slots;
}();

static_assert(std::count_if(kKeywords.begin(), kKeywords.end(), is_keyword) ==
              code(Token::kSizeof) - code(Token::kAuto) + 1);

// Every operator, less its last character, is an operator too, so the operators are the states of
// the automaton that finds the longest match.
constexpr auto kOperators = [] {
  std::array<std::array<Token, 256>, code(Token::kComplement) + 1> next{};
  for (const std::size_t length : {1, 2, 3}) {
    for (std::size_t token = code(Token::kSemicolon); token < next.size(); ++token) {
      const std::string_view spelling = kSpellings[token];
      if (spelling.size() != length) continue;
      Token prefix = Token::NULL_TOK;
      for (const char character : spelling.substr(0, length - 1)) {
        prefix = next[code(prefix)][character];
      }
      next[code(prefix)][spelling.back()] = static_cast<Token>(token);
    }
  }
  return next;
}();

}  // namespace

std::string_view tok_name(Token token) { return kSpellings[code(token)]; }

Token is_reserved(std::string_view name) {
  TRACE_ROUTINE();
  const Token keyword = kKeywords[keyword_slot(name)];
  return tok_name(keyword) == name ? keyword : Token::kIdentifier;
}

Token extend_operator(Token prefix, char character) {
  return kOperators[code(prefix)][static_cast<unsigned char>(character)];
}
