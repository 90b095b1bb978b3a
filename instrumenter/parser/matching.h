// How the parser takes tokens. It checks syntax only, reports what it can't accept, and recovers.
// No routine takes the end-of-file token.
#pragma once

#include <string_view>

#include "lexer/current_token.h"

inline bool at(auto... tokens) { return ((cur_tok == tokens) || ...); }

/// Takes the token if it is the current one.
bool accept(Token token);

/// Takes the token, or reports that it is missing.
void need(Token token);

/// As `need`, but then skips past the token, or up to a ";" or a brace if that comes first.
void needend(Token token);

/// Takes the token, which the caller knows to be the current one.
void must(Token token);

/// Reports an error whose message quotes the current token between the two texts.
void err_at_token(std::string_view before, std::string_view after);

/// Takes any of the vendor keywords: asm, cdecl, far, fortran, huge, interrupt, near, pascal.
void allow_mkeys();

/// Whether a declaration begins here, after taking any vendor keywords.
bool is_type();
