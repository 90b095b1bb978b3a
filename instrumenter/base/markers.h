// The control characters with which the preprocessor marks up the text of macros.
#pragma once

#include <string>
#include <string_view>

// In a replacement text. The first two are followed by '0' plus the index of a formal.
constexpr char ARG = 1;          // a use of the formal
constexpr char POUND = 2;        // the operator # applied to the formal
constexpr char CONCAT_FLAG = 3;  // the operator ##

// In a text that is being rescanned.
constexpr char EORT = 4;          // the end of an argument
constexpr char EXPAND_OFF = 5;    // the name that follows may never be expanded
constexpr char END_OF_MACRO = 6;  // the end of a macro's replacement

/// A character from outside, made safe for marked-up text: one that would pass for a marker or for
/// the end of the input becomes another that has no meaning in C.
char unmarked(char character);
std::string unmarked(std::string_view text);

/// Printable forms, for traces.
std::string char_name(char character);
std::string str_image(std::string_view text);
