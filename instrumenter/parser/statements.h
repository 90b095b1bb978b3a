// The statement parser, which also drives the macro insertion. Each insertion runs while the token
// at its point is current, and so still held.
#pragma once

/// Parses a function's body, from its "{" to its "}".
void body();
