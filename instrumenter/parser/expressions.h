// The expression parser only finds where an expression ends: it knows no precedence, computes no
// type or value, and lets an operand be empty. The token that ends the expression stays current.
#pragma once

#include "lexer/tokens.h"

/// An expression, commas included, up to `end`.
void expr(Token end);

/// A constant expression; whether it is constant is the compiler's business.
inline void con_expr(Token end) { expr(end); }

/// An expression up to `end` or a comma, which must not be empty.
void expr1(Token end);

/// An initializer or a bit-field's width, up to the "," or ";" that ends its declarator.
void declarator_expr();

/// An element of an initializer list, up to a comma or a brace.
void element_expr();

/// Whether an expression statement can begin with the current token.
bool is_expr_tok();
