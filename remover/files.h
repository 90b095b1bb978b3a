// The remover's one input and one output. The input is handed out a character at a time, with
// trigraphs translated and the header line dropped if the options say so.
#pragma once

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
