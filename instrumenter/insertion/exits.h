// The exit insertion turns each return into a RETURN macro, and puts an exit macro in front of a
// closing brace that control can reach.
//
// A return that no RETURN macro can take, such as that of a structure, stays as it is, behind an
// exit macro. Which it is to be is known only at its ";", so the statement's text is diverted until
// then.
#pragma once

#include <optional>
#include <string>

#include "runtime/vocabulary.h"

/// Where a statement stands: among others, or alone as the body of an if, a loop or a switch.
enum class Position { kInList, kBody };

/// A return statement on its way through the insertion.
struct Return {
  Position position = Position::kInList;
  bool rewritten = false;
  bool keyword_dropped = false;  // else it is spelled by a macro, whose name stays
  int directives = 0;            // those read before it
  std::optional<Macro> macro;
  std::string indentation;
};

/// The current token is the keyword return.
Return so_1exit(Position position);

/// The current token is the one after the keyword.
void so_2exit(Return& statement, bool has_value);

/// The current token is the one after the value: the ";".
void so_3exit(const Return& statement);

/// The current token is the one after the body's statements: its closing brace.
void so_leave(bool reachable);
