// Operator precedence over two stacks: an operator waits on its stack until one that binds less
// tightly follows its right operand. Parentheses recurse.
#include "preprocessor/evaluator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/saved.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "lexer/current_token.h"
#include "preprocessor/macro_table.h"
#include "preprocessor/token_stream.h"

namespace {

using Value = std::int32_t;
using MaybeValue = std::optional<Value>;  // none after an error

template <class Item, std::size_t kCapacity>
struct Stack {
  std::string_view name;
  std::array<Item, kCapacity> items{};
  std::size_t size = 0;

  void push(Item item) {
    if (size == kCapacity) fatal(str_mcat(name, " stack overflow"));
    items[size++] = item;
  }

  Item pop() {
    if (size == 0) fatal(str_mcat(name, " stack underflow"));
    return items[--size];
  }

  [[nodiscard]] Item top() const { return items[size - 1]; }
};

Stack<Token, 50> operators{"Operator"};
Stack<Value, 100> values{"Value"};
bool reported_bad;  // for this expression

constexpr int kConditionalLevel = 3;
constexpr int kUnaryLevel = 14;

int prec(Token token) {
  using enum Token;
  // clang-format off
  switch (token) {
    case kQuestion: case kColon:                                   return kConditionalLevel;
    case kOrOr:                                                    return 4;
    case kAndAnd:                                                  return 5;
    case kOr:                                                      return 6;
    case kXor:                                                     return 7;
    case kAnd:                                                     return 8;
    case kEqual: case kNotEqual:                                   return 9;
    case kLess: case kLessEqual: case kGreater: case kGreaterEqual: return 10;
    case kShiftLeft: case kShiftRight:                             return 11;
    case kPlus: case kMinus:                                       return 12;
    case kStar: case kDivide: case kModulo:                        return 13;
    case kComplement:                                              return kUnaryLevel;
    default:                                                       return -1;
  }
  // clang-format on
}

bool ends_expression(Token token) {
  return token == Token::NULL_TOK || token == Token::kRightParen;
}

// Whether the waiting operator is to be applied before the next one is taken.
bool gt_prec(Token waiting, Token next) {
  if (ends_expression(next)) return true;
  const int level = prec(waiting);
  const bool groups_from_left = level != kConditionalLevel && level != kUnaryLevel;
  return level > prec(next) || (level == prec(next) && groups_from_left);
}

// The operands are wide enough for no result to overflow; the caller keeps the low bits.
std::optional<std::int64_t> apply(Token operation, std::int64_t left, std::int64_t right) {
  const std::int64_t shift = std::min<std::int64_t>(right & 0xff, 32);
  switch (operation) {
    case Token::kPlus: return left + right;
    case Token::kMinus: return left - right;
    case Token::kStar: return left * right;
    case Token::kDivide: return right == 0 ? 0 : left / right;
    case Token::kModulo: return right == 0 ? 0 : left % right;
    case Token::kAnd: return left & right;
    case Token::kOr: return left | right;
    case Token::kXor: return left ^ right;
    case Token::kShiftLeft: return left << shift;
    case Token::kShiftRight: return left >> shift;
    case Token::kEqual: return left == right;
    case Token::kNotEqual: return left != right;
    case Token::kLess: return left < right;
    case Token::kLessEqual: return left <= right;
    case Token::kGreater: return left > right;
    case Token::kGreaterEqual: return left >= right;
    case Token::kAndAnd: return left != 0 && right != 0;
    case Token::kOrOr: return left != 0 || right != 0;
    case Token::kColon:
      if (operators.pop() != Token::kQuestion) return std::nullopt;
      return values.pop() != 0 ? left : right;
    default: return std::nullopt;
  }
}

MaybeValue fail(std::string_view message) {
  err1(message);
  return std::nullopt;
}

MaybeValue after_token(Value value) {
  get_token();
  return value;
}

MaybeValue after_right_paren(Value value) {
  return cur_tok == Token::kRightParen ? after_token(value) : fail("')' expected");
}

// "defined" identifier | "defined" "(" identifier ")"
MaybeValue defined_operand() {
  get_xtoken();
  const bool in_parentheses = cur_tok == Token::kLeftParen;
  if (in_parentheses) get_xtoken();
  if (cur_tok != Token::kIdentifier) {
    return fail(in_parentheses ? "Id expected after '('" : "Id or '(' expected after 'defined'");
  }
  const Value value = mst_lookup(t_text.view()) != nullptr ? 1 : 0;
  get_token();
  return in_parentheses ? after_right_paren(value) : value;
}

Value eval1();

bool is_constant(Token token) {
  return token == Token::kInteger || token == Token::kLongInteger || token == Token::kCharacter;
}

MaybeValue operand() {
  if (is_constant(cur_tok)) return after_token(t_value);
  if (cur_tok == Token::kIdentifier) {
    return t_text.view() == "defined" ? defined_operand() : after_token(0);
  }
  if (cur_tok != Token::kLeftParen) {
    return fail("Integer constant or parenthesized expression expected");
  }
  get_token();
  return after_right_paren(eval1());
}

void push_prefixes() {
  for (;; get_token()) {
    switch (cur_tok) {
      case Token::kPlus: operators.push(Token::kUnaryPlus); break;
      case Token::kMinus: operators.push(Token::kNegate); break;
      case Token::kComplement:
      case Token::kNot: operators.push(cur_tok); break;
      default: return;
    }
  }
}

// Operators at `base` and below belong to an enclosing parenthesis.
Value apply_prefixes(Value value, std::size_t base) {
  for (; operators.size > base; operators.pop()) {
    switch (operators.top()) {
      case Token::kUnaryPlus: break;
      case Token::kNegate: value = static_cast<Value>(-std::int64_t{value}); break;
      case Token::kComplement: value = ~value; break;
      case Token::kNot: value = value == 0 ? 1 : 0; break;
      default: return value;
    }
  }
  return value;
}

bool reduce(std::size_t base) {
  while (operators.size > base && gt_prec(operators.top(), cur_tok)) {
    const Value right = values.pop();
    const Value left = values.pop();
    const std::optional result = apply(operators.pop(), left, right);
    if (!result) return false;
    values.push(static_cast<Value>(*result));
  }
  return true;
}

// Evaluates up to the end of the line or a ")", which stays current.
Value eval1() {
  TRACE_ROUTINE();
  const NestingGuard guard;
  for (const std::size_t base = operators.size;; get_token()) {
    push_prefixes();
    const MaybeValue value = operand();
    if (!value) break;
    values.push(apply_prefixes(*value, base));
    if (!reduce(base)) break;
    if (ends_expression(cur_tok)) return values.pop();
    if (is_constant(cur_tok) || cur_tok == Token::kIdentifier) break;  // an operator is missing
    operators.push(cur_tok);
  }
  if (!std::exchange(reported_bad, true)) err1("Bad constant expression--zero assumed");
  return 0;
}

}  // namespace

std::int32_t eval() {
  TRACE_ROUTINE();
  operators.size = 0;
  values.size = 0;
  reported_bad = false;
  const Saved reading_directive{in_directive, true};
  get_token();
  return eval1();
}
