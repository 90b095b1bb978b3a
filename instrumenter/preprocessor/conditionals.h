// Conditional sections. Each handler starts at its directive's operand; where that ends a group
// that is read, or begins one that is not, it goes on to the next line that is to be read.
#pragma once

void pp_if();
void pp_ifdef(bool wanted);  // true for #ifdef, false for #ifndef
void pp_elif();
void pp_else();
void pp_endif();
