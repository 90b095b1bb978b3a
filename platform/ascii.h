// Character classes. They are ASCII whatever the locale: a byte above 127 belongs to none.
// Each is an object of its own type, so a scanning loop that is given one has the test inlined.
#pragma once

constexpr auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
constexpr auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
constexpr auto is_id_start = [](char c) { return is_letter(c) || c == '_'; };
constexpr auto is_id_char = [](char c) { return is_id_start(c) || is_digit(c); };
constexpr auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
constexpr auto is_space = [](char c) { return is_blank(c) || c == '\v' || c == '\f'; };
constexpr auto is_quote = [](char c) { return c == '"' || c == '\''; };

/// Blanks and newlines, for the searches of `std::string_view`.
constexpr const char* kWhiteSpace = " \t\n";
