/*
 * Runs a small state machine over the words, characters and directives of the copied code, which
 * must be noted in their order in the text. Words and characters move the current position on.
 * Directives save and restore it, so that each group of an #if starts alike, and #endif merges the
 * ends of the groups into one.
 */
#include "context.h"

#include <algorithm>
#include <utility>

#include "platform/ascii.h"

void Context::note_word(std::string_view word) {
  if (at_.braces == 0 && at_.parentheses == 0) outer_word_ = word;
  State& state = at_.state;
  if (word == "if" || word == "while" || word == "for" || word == "switch") {
    state = State::kBeforeCondition;
  } else if (word == "else" || word == "do") {
    state = State::kBeforeBody;
  } else if (state >= State::kMaybeBeforeBody) {
    state = word == "case" ? State::kInBodyCase : State::kInBody;
    // Counts the label's own ":". In "case a ? b : c:" the "?" makes it 2, the first ":" 1 and the
    // last 0, where the body is due again.
    at_.pending = 1;
  } else if (state != State::kInCondition && state != State::kInBodyCase) {
    state = State::kAfterWord;
  }
}

void Context::note_bracket(char character) {
  // At "int main(" the name becomes "main". Inner parentheses and those in a body leave it alone.
  if (character == '(' && at_.parentheses++ == 0 && at_.braces == 0) function_ = outer_word_;
  if (character == ')' && at_.parentheses > 0) --at_.parentheses;
  if (character == '{') ++at_.braces;
  if (character == '}' && at_.braces > 0) --at_.braces;
}

// The body follows the last closer that is pending.
void Context::count_pending(char character, char opener, char closer) {
  if (character == opener) ++at_.pending;
  if (character == closer && --at_.pending == 0) at_.state = State::kBeforeBody;
}

void Context::note_character(char character) {
  if (is_space(character) || character == '\\') return;
  note_bracket(character);
  State& state = at_.state;
  if (state == State::kInCondition) {
    count_pending(character, '(', ')');
  } else if (state == State::kInBodyCase) {
    count_pending(character, '?', ':');
  } else if (state == State::kBeforeCondition && character == '(') {
    state = State::kInCondition;
    // "if (f(x))" counts 1, 2, 1, 0, and the body is due at the 0.
    at_.pending = 1;
  } else if (character == ':') {
    // In "if (x) out: y();" the label does not use up the body, which is still to come.
    state = state == State::kInBody ? State::kBeforeBody : State::kAfterLabel;
  } else {
    state = character == ')' ? State::kAfterWord : State::kOther;
  }
}

// With "if (x)" inside an #if that has no #else, the ends are kBeforeBody and the start's kOther,
// so a body is only possible. With "if (x)" ahead of the #if and its body inside, the start is
// kBeforeBody itself, and the need stays certain.
void Context::close_section() {
  Section& section = sections_.back();
  if (!section.has_else) section.ends.push_back(section.start);  // no group need be compiled
  // Of equal needs the last is taken, which passes an "#if 0" by.
  const auto [least, greatest] = std::ranges::minmax(section.ends, {}, &Position::state);
  at_ = greatest;
  // The head of a statement that only some groups hold may not be compiled.
  if (expects_body() && std::max(least.state, section.start.state) != State::kBeforeBody) {
    at_.state = State::kMaybeBeforeBody;
  }
  sections_.pop_back();
}

void Context::note_directive(std::string_view name) {
  if (name.starts_with("if")) return sections_.push_back({at_});
  if (sections_.empty() || (name != "elif" && name != "else" && name != "endif")) return;
  Section& section = sections_.back();
  // The next group begins where the first one did. At #endif this is only passing, as
  // close_section() then sets the merged position.
  section.ends.push_back(std::exchange(at_, section.start));
  if (name == "else") section.has_else = true;
  if (name == "endif") close_section();
}

// Without a name, awaits_entry() is false until the next function's head. A label stays bare
// through several deletions in a row.
void Context::note_deletion() {
  function_.clear();
  const bool is_bare = at_.state == State::kAfterLabel || has_bare_label();
  at_.state = is_bare ? State::kAfterBareLabel : State::kOther;
}
