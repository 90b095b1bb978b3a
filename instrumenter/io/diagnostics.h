// Messages about the input. They go to standard error with the current file and line, and the
// pieces of one are joined without anything between them. Errors and warnings let the run go on
// and leave its exit status alone; of these, only the first on each line is shown.
#pragma once

#include <string_view>

void err3(std::string_view first, std::string_view second, std::string_view third);
inline void err2(std::string_view first, std::string_view second) { err3(first, second, ""); }
inline void err1(std::string_view text) { err3(text, "", ""); }

void warn3(std::string_view first, std::string_view second, std::string_view third);
inline void warn2(std::string_view first, std::string_view second) { warn3(first, second, ""); }
inline void warn1(std::string_view text) { warn3(text, "", ""); }

/// Lets the next error or warning through, even on the same line.
void err_reset();

[[noreturn]] void fatal(std::string_view text);

/// A fatal error that is the instrumenter's fault, not the input's.
[[noreturn]] void internal_err(std::string_view text);

/// Stands in every recursive routine, so that nesting ends in a fatal error before it overflows the
/// host's stack. A routine with a large frame counts for several levels.
class [[nodiscard]] NestingGuard {
 public:
  explicit NestingGuard(int levels = 1) : levels_{levels} {
    depth_ += levels_;
    if (depth_ > kLimit) fatal("Input is nested too deeply");
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  ~NestingGuard() { depth_ -= levels_; }

 private:
  static constexpr int kLimit = 5000;
  static inline int depth_ = 0;
  int levels_;
};
