#pragma once

#include <utility>

/// Gives a variable another value until the end of the scope.
template <class Value>
class [[nodiscard]] Saved {
 public:
  Saved(Value& variable, Value value)
      : variable_{variable}, old_value_{std::exchange(variable, std::move(value))} {}
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;
  ~Saved() { variable_ = std::move(old_value_); }

 private:
  Value& variable_;
  Value old_value_;
};
