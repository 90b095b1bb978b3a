// The kit's promise as a test, which needs no expected text: an instrumented program compiles and
// does what it did before, and stripping gives the source back.
#pragma once

#include <string>

#include "tests/support/sandbox.h"

struct Program {
  std::string vrins_options = {};
  std::string cc_options = {};      // for compiling, and after the objects for linking
  std::string script = "$PROGRAM";  // runs it; empty for a file that is only compiled
};

/// Takes the sandbox's prog.c the whole way, and returns the instrumenter's diagnostics. The
/// instrumented program is left as prog_vr.
std::string expect_round_trip(const Sandbox& box, const Program& program);
