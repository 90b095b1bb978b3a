// Character classes. They are ASCII whatever the locale: a byte above 127 belongs to none.
#pragma once

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_id_start(char c) { return is_letter(c) || c == '_'; }
constexpr bool is_id_char(char c) { return is_id_start(c) || is_digit(c); }
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool is_space(char c) { return is_blank(c) || c == '\v' || c == '\f'; }
constexpr bool is_quote(char c) { return c == '"' || c == '\''; }

/// Blanks and newlines, for the searches of `std::string_view`.
constexpr const char* kWhiteSpace = " \t\n";
