// A table of command lines, with what a user sees after the tool's banner.
#pragma once

#include <string>

#include "tests/support/sandbox.h"

struct Command {
  std::string line;
  int status;
  std::string out;
  std::string err = {};
};

inline void check(const Sandbox& box, std::initializer_list<Command> commands) {
  for (const Command& row : commands) {
    SCOPED_TRACE(row.line);
    const Result result = box.run(row.line);
    EXPECT_EQ(after_banner(result.out), row.out);
    EXPECT_EQ(result.err, row.err);
    EXPECT_EQ(result.status, row.status);
  }
}

/// Commands that interrupt a tool, which is to read the file `pipe`, while it waits for input.
inline std::string interrupted(const std::string& command) {
  return "mkfifo pipe; " + command +
         " & exec 3>pipe\n"
         "while kill -INT $! 2>/dev/null && grep -qv ') Z' /proc/$!/stat 2>/dev/null; do sleep "
         "0.05; done\n"
         "wait $!";
}
