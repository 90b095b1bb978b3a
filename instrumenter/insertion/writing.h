// What the entry and the exit insertion write with. All of it lands in front of the held text.
#pragma once

#include "runtime/vocabulary.h"

/// Writes the line breaks that came before the token, two at most, and forgets them.
void put_newlines();

/// Writes the latest run of blanks, and forgets it.
void put_blanks();

/// Writes the latest indentation.
void put_indent();

/// Writes a macro call as far as its first argument, which is the function's name.
void put_macro_head(Macro macro);

/// Writes a whole statement that calls the macro with the function's name alone.
void put_macro_statement(Macro macro);
