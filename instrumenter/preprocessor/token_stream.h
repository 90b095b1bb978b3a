// The token stream that the parser reads: directives are carried out and macros expanded behind it.
#pragma once

/// While set, the end of the line is a token, NULL_TOK, which clears it. For #if and #elif.
inline bool in_directive = false;

/// Flushes the hold buffer and reads the next token. Not to be called after kEndOfFile.
void get_token();

/// As `get_token`, but a name stays an identifier, be it a macro or a keyword.
void get_xtoken();

/// Passes the white space at the start of a line, and carries out a directive that stands there.
void begin_line();
