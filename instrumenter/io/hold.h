// The hold buffer delays the output by one token, so that a macro can still be written in front of
// a token, or in its place, after the parser has seen it.
//
// The output is a copy of the main file; included files and macro expansions never reach it. The
// held text is what the readers have passed since the last flush: the current token, or the macro
// call that it came from, and in front of that its layout. Block comments and directive lines flush
// themselves, so a layout holds only white space, "//" comments and macros that expand to nothing.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/saved.h"

// ---- For the input and the readers ----

/// Takes the next block of the main file.
void syshfeed(std::string_view block);

/// Lets the held text go to the output.
void syshflush();

/// Notes that a token, or a macro call, begins at the current character.
void syshmark();

/// Warns if more text is held than one token should need. It is enough to ask before each flush,
/// each new line and each other message.
void syshcheck();

/// While the result lives, text is not held: a block comment may be of any length.
Saved<bool> syshsuspend();

/// While the result lives, no flush lets text go: a comment does not split a macro call.
Saved<bool> syshpin();

// ---- For the macro insertion ----

/// Writes text in front of the held text.
void syssput(std::string_view text);
inline void sysput(char character) { syssput({&character, 1}); }
inline void sysnlput() { sysput('\n'); }

/// The held text in front of the current token.
std::string_view syshlayout();

/// Lets the first `count` held characters go to the output.
void syshrelease(std::size_t count);

/// Drops the first `count` held characters.
void syshdrop(std::size_t count);

/// Drops the held text; the caller writes its replacement.
void syshkill();

/// Drops the held lines of blanks, and returns the held text from its first other character on.
std::string_view syshnldel();

/// Collects all further output instead of writing it, until `sys_undivert` hands it over.
void sys_divert();
std::string_view sys_undivert();
