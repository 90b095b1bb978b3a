#include "context.h"

#include "platform/ascii.h"

void Context::note_word(std::string_view word) {
  if (word == "if" || word == "while" || word == "for" || word == "switch") {
    state_ = State::kBeforeCondition;
  } else if (word == "else" || word == "do") {
    state_ = State::kBeforeBody;
  } else if (state_ != State::kInCondition) {
    state_ = expects_body() ? State::kInBody : State::kOther;
  }
}

void Context::note_character(char character) {
  if (is_space(character) || character == '\\') return;
  if (state_ == State::kInCondition) {
    if (character == '(') ++open_parentheses_;
    if (character == ')' && --open_parentheses_ == 0) state_ = State::kBeforeBody;
  } else if (state_ == State::kBeforeCondition && character == '(') {
    state_ = State::kInCondition;
    open_parentheses_ = 1;
  } else if (character == ':') {
    state_ = state_ == State::kInBody ? State::kBeforeBody : State::kAfterLabel;
  } else {
    state_ = State::kOther;
  }
}

void Context::next_group() {
  Section& section = sections_.back();
  if (!expects_body()) section.all_expect_body = false;
  state_ = section.state;
  open_parentheses_ = section.open_parentheses;
}

// An "if" or "else" in a group that it did not read does not keep vrins from writing a macro after
// that group. A ";" left there would become a body that the source never had.
void Context::note_directive(std::string_view name) {
  if (name.starts_with("if")) return sections_.push_back({state_, open_parentheses_});
  if (sections_.empty()) return;
  Section& section = sections_.back();
  if (name == "elif" || name == "else") {
    section.has_else = name == "else";
    next_group();
  } else if (name == "endif") {
    const bool may_pass_by = !section.has_else && section.state != State::kBeforeBody;
    if (expects_body() && (may_pass_by || !section.all_expect_body)) state_ = State::kOther;
    sections_.pop_back();
  }
}

void Context::note_deletion() {
  if (state_ == State::kAfterLabel) state_ = State::kAfterBareLabel;
}
