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

void Context::note_deletion() {
  if (state_ == State::kAfterLabel) state_ = State::kAfterBareLabel;
}
