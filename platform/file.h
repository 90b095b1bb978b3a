// Unbuffered text files, and the host's conventions for them.
//
// Reading drops carriage returns and stops at Ctrl-Z. Writing ends lines with a newline and adds
// nothing at the end; built with VR_DOS_TEXT, it ends lines with a carriage return and a newline,
// and the file with Ctrl-Z.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

/// Ctrl-Z. No text that is read holds it, so readers use it for the end of their input.
constexpr char END_FILE = 26;

constexpr std::string_view kPathSeparator = "/";

/// The tools read and write in blocks of this size.
constexpr std::size_t kBlockSize = 2048;

/// What a writer puts after the last line of a text file.
std::string_view text_file_end();

/// Whether the two paths lead to one regular file.
bool is_same_file(const char* first, const char* second);

class File {
 public:
  /// Opens for reading. A directory does not open.
  static File open(const char* path);

  /// Creates or empties for writing, after giving the owner the permission to.
  static File overwrite(const char* path);

  /// Creates for writing, unless anything has that name; then `errno` is EEXIST.
  static File create_new(const char* path);

  File() = default;
  File(File&& other) noexcept { *this = std::move(other); }
  File& operator=(File&& other) noexcept;
  ~File() { close(); }

  [[nodiscard]] bool is_open() const { return handle_ >= 0; }
  [[nodiscard]] int handle() const { return handle_; }

  /// The number of characters read: 0 at the end of the text, none on an error or an interrupt.
  std::optional<std::size_t> read(std::span<char> buffer);

  /// False unless all of the text was written.
  [[nodiscard]] bool write(std::string_view text) const;

  /// False if the host reports that written text was lost.
  bool close();

 private:
  explicit File(int handle) : handle_{handle} {}

  int handle_ = -1;
  bool at_end_ = false;
};
