// The macros that are defined, and the names whose next definition the option -u suppresses.
#pragma once

#include <string>
#include <string_view>

constexpr int kObjectLike = -1;

struct mst_entry {
  int nargs = kObjectLike;             // or the number of formals
  std::string rtext;                   // the replacement text, with the markers of base/markers.h
  std::string (*compute)() = nullptr;  // makes the text of a predefined macro, at each lookup
  bool is_disabled = false;            // its replacement is being rescanned

  [[nodiscard]] bool is_function_like() const { return nargs != kObjectLike; }
};

/// Defines a macro. A different definition of a defined name is an error, and is ignored.
void mst_enter(std::string_view name, std::string_view rtext, int nargs = kObjectLike);

/// The macro of that name, or null. The entry stays where it is until it is deleted.
mst_entry* mst_lookup(std::string_view name);

void mst_delete(std::string_view name);

/// Has the next definition of the name ignored.
void mst_unarg(std::string_view name);

/// Defines __LINE__, __FILE__, __STDC__, __TIME__ and __DATE__, and those of the host's macros that
/// no option has defined.
void mst_predefine();

/// For a name that a directive tests or defines. Warns if the header line of -i will define it for
/// the compiler, while the source has not included the header.
void mst_check_clash(std::string_view name);
