// The names under which the kit's macros are written. A synonym file renames them: each of its
// lines holds a macro's present name and its new one, or is blank, or begins with "#".
#pragma once

#include <string_view>

#include "runtime/vocabulary.h"

/// Reads the open input, to its end, as a synonym file. A malformed line ends the run.
void synonym();

/// The name to write for the macro.
std::string_view macro_name(Macro macro);

/// Whether this is the kit's own name for one of its macros.
bool is_tool_macro(std::string_view name);
