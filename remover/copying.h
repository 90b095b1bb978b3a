// The routines that pass over the pieces of C in which no macro is to be sought: comments,
// literals, directives and the arguments of a macro. Each starts at the current character.
#pragma once

#include <string>
#include <string_view>

/// Writes a character, as a trigraph if the options say so.
void put_ch(char character);
void put_text(std::string_view text);

/// Copies the current character.
void copy_ch();

/// Copies the current character if it is the given one.
bool copy_if(char character);

/// Copies a backslash, if that is current, and the newline if it splices the next line on.
bool copy_backslash();

/// Called after a "/": if that began a comment, copies the comment and returns true.
bool copy_comment();

/// Copies blanks and comments. A "/" that begins no comment is copied too, there being no way to
/// give it back.
void do_ws();

/// What `do_ws` passes, kept back until it is known whether to write it.
struct Gap {
  std::string text;
  bool has_operator = false;  // there is such a "/" in it
};
Gap read_gap();

/// Copies a string or character literal.
void do_string();

/// Copies a directive, up to the newline that ends it, and gives its name.
void do_pp(std::string& name);

/// Copies the rest of a macro's arguments, up to the ")" that closes them.
void do_arg();

/// Reads a macro's first argument, up to the "," or ")" that ends it, and keeps it back.
std::string read_first_arg();

/// As `do_arg`, but drops what it passes.
void skip_arg();
