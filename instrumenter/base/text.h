// Strings: the text of bounded size that serves every fixed buffer, and tables keyed by name.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

/// Holds at most `limit` characters. What does not fit is dropped, and the text remembers that.
class BoundedText {
 public:
  static constexpr std::size_t kLargestLimit = 1000;

  explicit BoundedText(std::size_t limit) : limit_{limit} { assert(limit <= kLargestLimit); }

  [[nodiscard]] std::string_view view() const { return {characters_.data(), size_}; }
  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] std::size_t room() const { return limit_ - size_; }
  [[nodiscard]] bool overflowed() const { return overflowed_; }

  void append(std::string_view text) {
    const std::size_t count = text.copy(characters_.data() + size_, room());
    size_ += count;
    if (count < text.size()) overflowed_ = true;
  }

  void append(char character) { append({&character, 1}); }

  void clear() {
    size_ = 0;
    overflowed_ = false;
  }

 private:
  std::size_t limit_;
  std::size_t size_ = 0;
  bool overflowed_ = false;
  std::array<char, kLargestLimit> characters_;
};

/// Every identifier of the input is looked up, and most are short: this hash is cheap for those.
struct NameHash {
  using is_transparent = void;

  std::size_t operator()(std::string_view name) const {
    std::size_t hash = 0;
    for (const char character : name) hash = 131 * hash + static_cast<unsigned char>(character);
    return hash;
  }
};

template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

/// A new string made of the pieces.
std::string str_mcat(const auto&... pieces) {
  std::string text;
  ((text += pieces), ...);
  return text;
}
