// Follows the code that is copied just closely enough to know where a statement may not go missing:
// as the unbraced body of an if, else, switch or loop, and between a label and a closing brace.
#pragma once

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

  /// The next statement is the body of another, whichever conditional groups are compiled.
  [[nodiscard]] bool expects_body() const { return state_ == State::kBeforeBody; }

  /// All the statements since the last label have been deleted.
  [[nodiscard]] bool has_bare_label() const { return state_ == State::kAfterBareLabel; }

 private:
  enum class State {
    kOther,
    kBeforeCondition,
    kInCondition,
    kBeforeBody,
    kInBody,  // after its first word, which may be a label
    kAfterLabel,
    kAfterBareLabel,
  };

  // An open #if. Each of its groups starts from where the code before it left off.
  struct Section {
    State state;
    long open_parentheses;
    bool has_else = false;
    bool all_expect_body = true;  // of the groups that have ended
  };

  void next_group();

  State state_ = State::kOther;
  long open_parentheses_ = 0;  // in the condition
  std::vector<Section> sections_;
};
