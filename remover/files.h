// The remover's one input and one output. The input is handed out a character at a time, with
// trigraphs translated and the header line dropped if the options say so.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/file.h"

/// The third characters of the trigraphs, and what they stand for.
constexpr std::string_view kTrigraphCodes = "=(/)'<!>-";
constexpr std::string_view kTrigraphMeanings = "#[\\]^{|}~";

inline char ch = END_FILE;  // the current character; END_FILE stays, once reached
inline int line_no = 1;     // the current line

/// Opens the input and makes its first character current. False if it does not open.
bool sysopen(const char* name);
void sysiclose();

/// Makes the next character current, and counts the line if it passes a newline.
void next_ch();

inline bool at_line_end() { return ch == '\n' || ch == END_FILE; }

/// Moves past `ch` if it is the given character.
inline bool accept(char character) {
  if (ch != character) return false;
  next_ch();
  return true;
}

/// The current character, and as many of those after it as are at hand.
std::string_view chars_at_hand();

/// Moves past so many of those, none of which is a newline.
void skip_chars(std::size_t count);

/// Moves past the characters of this line that pass the test, and hands them to `keep` in runs.
void pass_while(auto test, auto keep) {
  const auto belongs = [=](char next) { return test(next) && next != '\n' && next != END_FILE; };
  while (belongs(ch)) {
    const std::string_view text = chars_at_hand();
    const std::string_view run{text.begin(), std::ranges::find_if_not(text, belongs)};
    keep(run);
    skip_chars(run.size());
  }
}

/// As `pass_while`, and makes them the value of `text`.
void read_while(auto test, std::string& text) {
  text.clear();
  pass_while(test, [&](std::string_view run) { text += run; });
}

/// Creates the output. False if it can't; `errno` is then EEXIST if the name is taken.
bool syscreat(const char* name);

void syscput(char character);
void sysnlput();
void put_str(std::string_view text);

/// Ends and closes the output, if it is open.
void sysoclose();

/// Closes both files and exits with status 1.
[[noreturn]] void sysabort();

/// Has the operator's Ctrl-C noted, for `check_abort` to act on.
void catch_interrupt();

/// Ends the run if the operator has pressed Ctrl-C.
void check_abort();
