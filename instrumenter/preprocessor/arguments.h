// The arguments of a macro call, and their substitution into the replacement text.
#pragma once

#include <string>
#include <string_view>

#include "preprocessor/macro_table.h"

/// Reads a function-like macro's arguments, from the "(" to the ")", and returns the macro's text
/// with the expanded arguments in place of the formals. # and ## work on those too.
std::string expand(std::string_view name, const mst_entry& macro);
