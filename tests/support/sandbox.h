// A scratch directory with a shell in it that has sourced the build's env.sh.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using namespace std::string_literals;

struct Result {
  int status;
  std::string out;
  std::string err;
};

class Sandbox {
 public:
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox();

  void write(const std::string& name, std::string_view text) const;
  [[nodiscard]] std::string read(const std::string& name) const;
  [[nodiscard]] bool has(const std::string& name) const;

  /// Runs shell commands, with $SOURCE naming the source tree. They are killed if they hang.
  [[nodiscard]] Result run(const std::string& commands) const;

  /// As `run`, for commands that must succeed. Returns their standard output.
  std::string must_run(const std::string& commands) const;  // NOLINT(modernize-use-nodiscard)

  /// Compiles `<program>.c` with cc, and links it to `<program>`.
  void build(const std::string& program, const std::string& flags = "",
             const std::string& libraries = "-lvr") const;

 private:
  std::filesystem::path directory_;
};

std::string repeat(std::string_view text, int count);

/// The text with every "@" replaced by 0, then again by 1, and so on.
std::string numbered(std::string_view text, int count);

/// The text without its first line, which for a tool's output is its banner.
std::string after_banner(const std::string& text);

/// The text with every address shown as "ADDRESS".
std::string without_addresses(std::string text);
