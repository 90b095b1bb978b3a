// The character-level readers of names, numbers, literals and operators. Each starts at the current
// character and stops at the first that is not its own. None interprets an escape sequence.
#pragma once

#include <string_view>

#include "base/text.h"
#include "lexer/tokens.h"

/// Reads an identifier into `name`. One that fills it is an error, and its rest stays unread.
void t_id(BoundedText& name);

/// Reads a numeric constant, and sets `t_value` if it is an integer.
Token t_number(bool after_dot = false);

/// Reads the longest operator that goes on from `prefix`; NULL_TOK if there is none.
Token t_operator(Token prefix = Token::NULL_TOK);

/// Appends what stands between the quotes of a string or character literal. One that fills `text`
/// is an error, and its rest stays unread.
void t_string(BoundedText& text);

/// Appends a name, a number or a literal as it is written, for the text of a macro. One that does
/// not fit makes `text` overflow. A number is taken whole, so that the f of 0.5f is not a name.
void copy_name(BoundedText& text);
void copy_number(BoundedText& text);
void copy_literal(BoundedText& text);

/// The literal at the front of a macro argument that is being stringized.
std::string_view in_string(std::string_view argument);
