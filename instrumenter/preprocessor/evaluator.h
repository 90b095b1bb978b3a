// Evaluates the expression of an #if or #elif, in signed 32-bit arithmetic that wraps around.
#pragma once

#include <cstdint>

/// Reads the rest of the line as an expression and returns its value; 0 after an error.
std::int32_t eval();
