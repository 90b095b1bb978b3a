// The symbol table knows the typedef names, by which the parser tells a declaration from a
// statement. Another name is entered only to hide a typedef name of an outer level.
#pragma once

#include <string_view>

#include "base/function.h"

struct st_entry {
  Type type;
  bool td_flag;  // it is a typedef name
};

/// Opens and closes the level of a block. The outer level is always open.
void st_begin();
void st_end();

void st_enter(std::string_view name, st_entry entry);

/// The innermost entry of that name, or null.
const st_entry* st_lookup(std::string_view name);

bool is_typedef(std::string_view name);
