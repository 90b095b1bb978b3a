// What the command lines of the three tools have in common: options and two file names, in any
// order, each a whole argument. Complaints go to standard output and end the run with status 1.
#pragma once

#include <span>
#include <string_view>

/// The part of a banner or usage text that only a tracing build shows.
#ifdef VR_PLAIN
#define IF_TRACING(text) ""
#else
#define IF_TRACING(text) text
#endif

/// Prints the message, as printf does, and exits with status 1.
[[noreturn, gnu::format(printf, 1, 2)]] void quit(const char* format, ...);

class CommandLine {
 public:
  /// Prints the banner. Stops there for a lone "-?", and after the usage for too few arguments.
  CommandLine(int argc, char** argv, const char* banner, const char* usage);

  /// Moves to the next argument; false after the last.
  bool next();

  [[nodiscard]] bool is(std::string_view option) const { return argument_ == option; }

  /// Takes the argument after the current option, whatever it looks like.
  const char* take_value(const char* complaint_if_none);

  /// Takes the current argument, which is none of the tool's options, as a file name.
  void take_file_name();

  /// The file names; null while not given.
  [[nodiscard]] const char* first_file() const { return first_file_; }
  [[nodiscard]] const char* second_file() const { return second_file_; }

  /// For a tool whose two files are its input and its output.
  void require_input_and_output() const;

 private:
  std::span<char*> rest_;
  const char* argument_ = nullptr;
  const char* first_file_ = nullptr;
  const char* second_file_ = nullptr;
};
