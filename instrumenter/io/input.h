// The character input: a stack of files, with the main file at the bottom, and in front of them
// any text that a macro expansion has pushed.
//
// Every reader looks only at the current character, `ch`, and moves past it with `sysnext`; one
// that stops at a character leaves it current for the next. No reader sees a carriage return or a
// backslash-newline pair. At the end of a file `ch` is END_FILE until the file is closed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/text.h"
#include "platform/file.h"

/// How many included files may be open above the main file.
constexpr int kMaxIncludeDepth = 20;

inline char ch = END_FILE;
inline const char* in_ptr;  // where `ch` stands; only the routines below move it
inline bool expanding;      // `ch` comes from pushed text
inline int t_inlevel = -1;  // -1: no file is open; 0: the main file; then the included ones
inline int t_line;          // the line being read
inline std::string t_file = "(null)";  // the file being read, or else the last one read

/// Starts to read a file, with a newline in front of its first line. The file that was being read
/// goes on, with its next line, when this one is closed. False if the file does not open.
bool sysopen(const std::string& name);

void sysiclose();

/// For #line: gives the next line a number, and the rest of the file a name.
void sys_renumber(int next_line);
void sys_rename(std::string_view name);

/// Counts a newline.
void bump_line();

/// Puts text in front of the input; `ch` becomes current again when the text has been read.
void sys_push_text(std::string_view text);

/// Gives back the character that was just passed.
inline void sys_pushback(char character) { sys_push_text({&character, 1}); }

/// How many characters of the main file have been passed.
std::size_t sys_position();

/// Every buffer ends in END_FILE, so one test finds both its end and a possible line splice.
constexpr bool needs_settling(char character) { return character == END_FILE || character == '\\'; }

/// The slow path of `sysnext`.
[[gnu::cold]] void sys_settle();

[[gnu::always_inline]] inline void sysnext() {
  ch = *++in_ptr;
  if (needs_settling(ch)) sys_settle();
}

inline bool at_line_end() { return ch == '\n' || ch == END_FILE; }

/// Moves past `ch` if it is the given character.
inline bool sys_accept(char character) {
  if (ch != character) return false;
  sysnext();
  return true;
}

/// Moves past `ch` and the run of like characters that follows it in the buffer, at most `limit`
/// in all, after showing them to `keep`.
void sys_pass_run(auto is_like, std::size_t limit, auto keep) {
  std::size_t length = 1;
  while (is_like(in_ptr[length]) && !needs_settling(in_ptr[length]) && length < limit) ++length;
  keep(std::string_view{in_ptr, length});
  in_ptr += length - 1;
  sysnext();
}

/// Moves past all characters that pass the test, up to the end of the file.
void sys_skip_while(auto test) {
  while (test(ch) && ch != END_FILE) sys_pass_run(test, kBlockSize, [](std::string_view) {});
}

/// As `sys_skip_while`, but appends the characters to `text`, and stops when that is full.
void sys_copy_while(auto test, BoundedText& text) {
  while (test(ch) && ch != END_FILE && text.room() > 0) {
    sys_pass_run(test, text.room(), [&](std::string_view run) { text.append(run); });
  }
}
