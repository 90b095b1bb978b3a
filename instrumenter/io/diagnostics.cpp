#include "io/diagnostics.h"

#include <cstdio>
#include <optional>
#include <string>

#include "base/conversions.h"
#include "base/function.h"
#include "base/memory.h"
#include "base/text.h"
#include "base/tracing.h"
#include "io/abort.h"
#include "io/hold.h"
#include "io/input.h"

namespace {

std::optional<int> err_line;  // of the last error or warning that was shown
long err_count;

void print(std::string_view kind, std::string_view function, const std::string& message) {
  const std::string place = str_mcat(kind, t_file, ' ', conv2s(t_line), function);
  std::fprintf(stderr, "%s: %s.\n", place.c_str(), message.c_str());
}

void report(std::string_view kind, const auto&... pieces) {
  syshcheck();
  if (err_line == t_line) return;
  err_line = t_line;
  const std::string& name = current_function.fn_name;
  const bool in_function = t_inlevel == 0 && !name.empty();
  print(kind, in_function ? str_mcat(" (", name, ')') : "", str_mcat(pieces...));
}

}  // namespace

void err3(std::string_view first, std::string_view second, std::string_view third) {
  ++err_count;
  TRACEP("err3", printf("error %ld\n", err_count));
  report("", first, second, third);
}

void warn3(std::string_view first, std::string_view second, std::string_view third) {
  TICK("warn3");
  report("Warning: ", first, second, third);
}

void err_reset() { err_line.reset(); }

void fatal(std::string_view text) {
  syshcheck();
  print("", "", std::string{text});
  TRACE("dump", m_stat());
  TRACE("dump", VR_DUMP());
  sys_abort();
}

void internal_err(std::string_view text) {
  std::fputs("\nVRINS internal error. Please report this problem...\n\n", stderr);
  fatal(text);
}
