// The names by which the kit's macros are recognised. A synonym file renames them: each of its
// lines holds a macro's present name and its new one, or is blank, or begins with "#".
#pragma once

#include <optional>
#include <string>

#include "runtime/vocabulary.h"

/// Reads the open input, to its end, as a synonym file. A malformed line ends the run.
void synonym(const char* synonym_path);

/// Reads the identifier that begins at the current character.
void get_id(std::string& name);

bool is_return_void(const std::string& name);

/// Whether it is a RETURN macro that has a value.
bool is_return(const std::string& name);

/// The macro of that name, if it is one that is to be deleted.
std::optional<Macro> is_vantrel(const std::string& name);
