// #define. The replacement text is stored with its formals, # and ## replaced by markers and its
// white space evened out, so the expansion never sees a formal's name, and definitions that C holds
// to be the same have the same text.
#pragma once

#include <cstddef>

#include "base/text.h"

constexpr std::size_t kMaxFormals = 50;

/// Reads a definition, from the macro's name to the end of the line, and enters it.
void pp_def();

/// Stands for white space in the text of a macro or an argument: one blank, and none at the start.
void append_blank(BoundedText& text, std::size_t start = 0);
