// Strings: the text of bounded size that serves every fixed buffer, and tables keyed by name.
#pragma once

#include <array>
#include <bitset>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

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

  void append(char character) {
    if (room() > 0) {
      characters_[size_++] = character;
    } else {
      overflowed_ = true;
    }
  }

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

/// Values by name. A value stays where it is until it is erased.
template <class Value>
class NameTable {
 public:
  /// The value of a name that is not empty, or null.
  Value* find(std::string_view name) {
    if (!signatures_[signature(name)]) return nullptr;
    const auto found = values_.find(name);
    return found != values_.end() ? &found->second : nullptr;
  }

  /// The value of the name, which is `value` if the name is new.
  Value& enter(std::string_view name, Value value = {}) {
    if (!name.empty()) signatures_.set(signature(name));
    return values_.emplace(name, std::move(value)).first->second;
  }

  void erase(std::string_view name) { values_.erase(std::string{name}); }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  // Every identifier of the input is looked up, and most are in no table. Their two ends and their
  // length are enough to turn nearly all of those away.
  static constexpr std::size_t kSignatures = 1 << 15;
  static std::size_t signature(std::string_view name) {
    return ((name.size() * 61 + name.front()) * 127 + name.back()) % kSignatures;
  }

  std::bitset<kSignatures> signatures_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
};

/// A new string made of the pieces.
std::string str_mcat(const auto&... pieces) {
  std::string text;
  ((text += pieces), ...);
  return text;
}
