// Macro expansion. A call that is met in the source is expanded to the end, at once; the finished
// text then becomes the input, and nothing that is read from it is expanded again.
#pragma once

#include <string>
#include <string_view>

/// Expands the name that has just been read, if it is a macro and came from the source:
/// `was_expanding` is what `expanding` was at its first character. True if it did.
bool outer_expand(std::string_view name, bool was_expanding);

/// The text of an argument with all its macros expanded. The input is left as it was.
std::string rescan_argument(std::string_view argument);

/// Passes the marker at the end of a replacement, if it is current; its macro may expand again.
bool enable_name();

/// Appends a text that did not follow this one in the source. A blank goes between them where
/// their ends would run together into another token, or open a comment.
void append_apart(std::string& text, std::string_view next);
