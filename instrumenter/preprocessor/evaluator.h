// Evaluates the expression of an #if or #elif, in the host's long and unsigned long. Both wrap
// around, and a zero divisor gives zero.
#pragma once

/// Reads the rest of the line as an expression and tells whether it holds; false after an error.
bool eval();
