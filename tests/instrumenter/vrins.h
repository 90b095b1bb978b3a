/*
 * Runs vrins on a source text in a sandbox and returns the command's result together with the text
 * it wrote, which is empty if t.out is missing.
 */
#pragma once

#include <string>

#include "tests/support/sandbox.h"

struct Instrumented : Result {
  std::string text;
};

/// Runs vrins on the source, as t.c.
inline Instrumented instrument(const Sandbox& box, std::string_view source,
                               const std::string& options = "") {
  box.write("t.c", source);
  const Result result = box.run("vrins t.c t.out " + options);
  return {result, box.has("t.out") ? box.read("t.out") : ""};
}

inline Instrumented instrument(std::string_view source, const std::string& options = "") {
  return instrument(Sandbox{}, source, options);
}
