/*
 * Walks the arguments once, front to back, with one of them current. After the constructor, next()
 * must return true before is() or take_file_name() looks at the current argument, which is null
 * until then.
 */
#include "platform/command_line.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::string_view kVersionOption = "-?";

}  // namespace

void quit(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::vprintf(format, arguments);
  va_end(arguments);
  std::exit(EXIT_FAILURE);
}

CommandLine::CommandLine(int argc, char** argv, const char* banner, const char* usage) {
  std::puts(banner);
  std::fflush(stdout);  // ahead of anything on standard error
  if (argc == 2 && argv[1] == kVersionOption) std::exit(EXIT_FAILURE);
  if (argc < 3) quit("%s", usage);
  rest_ = {argv + 1, argv + argc};
}

bool CommandLine::next() {
  if (rest_.empty()) return false;
  argument_ = rest_.front();
  rest_ = rest_.subspan(1);
  return true;
}

const char* CommandLine::take_value(const char* complaint_if_none) {
  if (!next()) quit("%s\n", complaint_if_none);
  return argument_;
}

// A "-?" among other arguments is passed over, since only a lone one stops the constructor. The
// first name fills the first slot, the next the second, and a third ends the run.
void CommandLine::take_file_name() {
  if (is(kVersionOption)) return;
  if (second_file_ != nullptr) quit("Extra file argument: %s\n", argument_);
  (first_file_ == nullptr ? first_file_ : second_file_) = argument_;
}

void CommandLine::require_input_and_output() const {
  if (first_file_ == nullptr) quit("Missing input, output file arguments.\n");
  if (second_file_ == nullptr) quit("Missing output file argument.\n");
}
