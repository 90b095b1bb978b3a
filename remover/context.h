// Follows the code that is copied just closely enough to know where a statement may not go missing:
// as the unbraced body of an if, else, switch or loop, and between a label and a closing brace.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Context {
 public:
  void note_word(std::string_view word);

  /// Notes a punctuator, a digit or the quote of a literal. Blanks change nothing.
  void note_character(char character);

  /// Notes a directive, by its name.
  void note_directive(std::string_view name);

  /// Notes that a whole statement has been deleted.
  void note_deletion();

  /// The next statement is the body of another.
  [[nodiscard]] bool expects_body() const { return at_.state == State::kBeforeBody; }

  /// It may be: if some conditional group is compiled, or a macro of the program's spells a loop.
  [[nodiscard]] bool may_expect_body() const {
    return at_.state == State::kAfterWord || at_.state >= State::kInBody;
  }

  /// All the statements since the last label have been deleted.
  [[nodiscard]] bool has_bare_label() const { return at_.state == State::kAfterBareLabel; }

  /// The literal names the function that is being copied, which has had no macro yet.
  [[nodiscard]] bool awaits_entry(std::string_view literal) const {
    return at_.braces <= 1 && !function_.empty() && literal == '"' + function_ + '"';
  }

 private:
  // In order of their need for a statement. Where conditional groups disagree, the greatest holds.
  enum class State {
    kOther,
    kAfterLabel,
    kAfterBareLabel,
    kAfterWord,  // or after a ")" that ends no condition
    kInCondition,
    kBeforeCondition,
    kInBodyCase,  // in a case label of a body
    kInBody,      // after its first word, which may be a label
    kMaybeBeforeBody,
    kBeforeBody,
  };

  struct Position {
    State state = State::kOther;
    long pending = 0;  // the ")" that a condition lacks, or the ":" that a case label does
    long parentheses = 0;
    long braces = 0;
  };

  // An open #if. Each of its groups starts from where the code before it left off.
  struct Section {
    Position start;
    std::vector<Position> ends = {};  // of its groups so far
    bool has_else = false;
  };

  void note_bracket(char character);
  void count_pending(char character, char opener, char closer);
  void close_section();

  Position at_;
  std::vector<Section> sections_;
  std::string outer_word_;  // the last one outside all brackets
  std::string function_;    // the last of those that a "(" followed
};
