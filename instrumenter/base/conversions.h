// Conversions between the texts and the values of constants.
#pragma once

#include <string>
#include <string_view>

/// The value of a digit, or -1. The decimal digits pass in every base, so 09 is nine.
int is_base_digit(char character, int base);

/// The value that the compiler gives a character constant, which comes without its quotes.
int char_val(std::string_view text, bool is_wide);

/// The decimal form of a number.
inline std::string conv2s(int number) { return std::to_string(number); }
