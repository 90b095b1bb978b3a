// A window on the next few lines of a file. It only moves forward: each line is read once.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/file.h"

class line_window {
 public:
  static constexpr int kLines = 20;

  /// Opens the file, or ends the run. The window is empty until lines are inserted.
  explicit line_window(const char* name);

  [[nodiscard]] const char* name() const { return name_; }
  [[nodiscard]] int count() const { return count_; }

  /// A held line, with its newline if it has one, and its number in the file.
  [[nodiscard]] std::string_view line(int index) const {
    return {&text_[offsets_[index]], offsets_[index + 1] - offsets_[index]};
  }
  [[nodiscard]] long number(int index) const { return first_number_ + index; }

  /// Whether the file is known to end with that held line.
  [[nodiscard]] bool is_last(int index) const { return at_end_ && index == count_ - 1; }

  /// Appends the file's next line, if there is one. Ends the run if it does not fit.
  void insert();

  /// Drops the first line. A full window stays full until its file runs out.
  void advance();

 private:
  static constexpr std::size_t kTextSize = 7000;

  bool fill_buf(std::string& buffer);
  void read_block();
  void compact();

  const char* name_;
  File file_;
  std::array<char, kBlockSize> block_;
  std::string_view unread_;  // in the block
  std::string line_buffer_;
  bool at_end_ = false;

  long first_number_ = 1;
  int count_ = 0;
  std::array<std::size_t, kLines + 1> offsets_{};  // of each held line, and of the end of the last
  std::array<char, kTextSize> text_;
};
