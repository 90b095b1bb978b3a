// The current token, and the record of the white space around it, from which the macro insertion
// lays out what it writes. The lexer and the token stream fill in both; the rest only read.
#pragma once

#include <string>

#include "base/text.h"
#include "lexer/tokens.h"

/// The longest text of a token.
constexpr std::size_t kMaxTokenLength = 599;

/// Text can be inserted in front of any token but one that a macro's earlier tokens precede.
enum class Origin { kSource, kMacroStart, kMacroRest };

/// An integer as #if sees it: a long or an unsigned long.
struct Integer {
  unsigned long bits = 0;
  bool is_unsigned = false;

  static Integer of(long value) { return {static_cast<unsigned long>(value)}; }
  [[nodiscard]] long as_long() const { return static_cast<long>(bits); }
  [[nodiscard]] bool is_negative() const { return !is_unsigned && as_long() < 0; }
};

inline Token cur_tok = Token::NULL_TOK;
inline Token last_tok = Token::NULL_TOK;  // tokens of directives do not count
inline Origin t_origin = Origin::kSource;
inline Integer t_value;  // of an integer or character constant

/// A name; a character constant without its quotes; or a string without its closing quote.
inline BoundedText t_text{kMaxTokenLength};

/// Whether the current token is one of several that a macro call expands to.
bool is_inside_macro();

/// The current token as a message shows it. Ends the run if it is too long for that.
std::string cur_tok_text();

struct Layout {
  bool line_start = false;       // the token is the first on its line
  bool after_directive = false;  // a directive stands between it and the token before
  int directives = 0;            // all those read so far
  int nl_count = 0;              // newlines in the latest run of them
  BoundedText indent_buf{1000};  // the latest indentation; a line without any leaves it alone
  BoundedText blank_buf{1000};   // the latest run of blanks within a line
};

inline Layout layout;

/// Passes a run of blanks within a line, and records it.
void read_blanks();

/// Passes a run of newlines and blanks that begins with a newline, and records it.
void read_newlines();

/// The recorded newlines and blanks, which are used up by being taken.
int take_newlines();
std::string take_blanks();
