#include "window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/command_line.h"
#include "vr.h"

line_window::line_window(const char* name) : name_{name}, file_{File::open(name)} {
  if (!file_.is_open()) quit("Can not open %s\n", name);
}

void line_window::read_block() {
  const std::optional count = file_.read(block_);
  if (!count) quit("Can not read %s\n", name_);
  unread_ = {block_.data(), *count};
  at_end_ = unread_.empty();
}

// Reads a line; false if there is none. One that is too long for any window is read only in part.
bool line_window::fill_buf(std::string& buffer) {
  TRACEPB("fill_buf", printf("(%p, %p)\n", static_cast<void*>(&buffer), static_cast<void*>(this)));
  buffer.clear();
  while (!at_end_ && !buffer.ends_with('\n') && buffer.size() < kTextSize) {
    if (unread_.empty()) read_block();
    const std::size_t newline = unread_.find('\n');
    const std::size_t length = newline == std::string_view::npos ? unread_.size() : newline + 1;
    buffer += unread_.substr(0, length);
    unread_.remove_prefix(length);
  }
  RETURN_BOOL("fill_buf", !buffer.empty());
}

// Moves the held lines to the start of the text area.
void line_window::compact() {
  const std::size_t first = offsets_[0];
  std::memmove(text_.data(), &text_[first], offsets_[count_] - first);
  for (int index = 0; index <= count_; ++index) offsets_[index] -= first;
}

void line_window::insert() {
  TRACEPB("insert", printf("(%p)\n", static_cast<void*>(this)));
  if (!fill_buf(line_buffer_)) RETURN_VOID("insert");
  if (count_ == kLines) {
    std::puts("insert: too many lines.");
    RETURN_VOID("insert");
  }
  // Every line counts for one byte more than its length, and one byte must stay free.
  const auto fits = [&] { return offsets_[count_] + line_buffer_.size() + count_ + 1 < kTextSize; };
  if (!fits()) compact();
  if (!fits()) quit("not enough room in window!!\n");
  std::ranges::copy(line_buffer_, &text_[offsets_[count_]]);
  offsets_[count_ + 1] = offsets_[count_] + line_buffer_.size();
  ++count_;
  TICKX("insert");
}

void line_window::advance() {
  TRACEPB("advance", printf("(%p)\n", static_cast<void*>(this)));
  if (count_ == 0) RETURN_VOID("advance");
  std::shift_left(offsets_.begin(), offsets_.end(), 1);
  ++first_number_;
  if (count_-- == kLines) insert();
  TICKX("advance");
}
