// Operator precedence over two stacks: an operator waits on its stack until one that binds less
// tightly follows its right operand. Parentheses recurse.
#include "preprocessor/evaluator.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "base/saved.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "lexer/current_token.h"
#include "preprocessor/macro_table.h"
#include "preprocessor/token_stream.h"

namespace {

using Value = Integer;
using MaybeValue = std::optional<Value>;  // none after an error

// An overflow or underflow ends the run through `fatal`. `top` has no such test, so its callers
// check `size` first.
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

// Nested parentheses share both stacks. An `eval1` call finds its own operators above the `base`
// it noted at its start; prefix operators take a place here too until their operand has been read.
Stack<Token, 50> operators{"Operator"};
Stack<Value, 100> values{"Value"};
bool reported_bad;  // for this expression

// Shifting by this many bits or more is undefined in C++, so `shift` tests its count against it
// first.
constexpr unsigned long kWidth = std::numeric_limits<unsigned long>::digits;

constexpr int kConditionalLevel = 3;
constexpr int kUnaryLevel = 14;

// A higher level binds more tightly. Any other token gets -1, so the operators waiting before it
// are applied first; if it is then pushed as an operator, `apply` has no case for it.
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
  // The second ":" can only belong to an outer "?", so the inner conditional is complete and must
  // be applied first.
  if (waiting == Token::kColon && next == Token::kColon) return true;  // a ? b ? c : d : e
  const int level = prec(waiting);
  const bool groups_from_left = level != kConditionalLevel && level != kUnaryLevel;
  // At equal levels the waiting operator goes first, so 8 - 3 - 2 is 5 - 2 = 3. Conditionals wait
  // instead: in 1 ? 2 : 0 ? 3 : 4 the first ":" stays until all of 0 ? 3 : 4 has become its right
  // operand.
  return level > prec(next) || (level == prec(next) && groups_from_left);
}

Value truth(bool holds) { return {holds ? 1UL : 0UL}; }

// The usual conversions: if either operand is unsigned, both are.
bool is_unsigned(Value left, Value right) { return left.is_unsigned || right.is_unsigned; }

// With an unsigned operand -1 < 1U is false, because the bits of -1 are then the largest value.
bool is_less(Value one, Value other) {
  return is_unsigned(one, other) ? one.bits < other.bits : one.as_long() < other.as_long();
}

// Returns bare bits; `apply` adds the type. Signed division truncates towards zero, so -7 / 2
// gives -3.
unsigned long quotient(Value left, Value right) {
  if (right.bits == 0) return 0;
  if (is_unsigned(left, right)) return left.bits / right.bits;
  if (right.as_long() == -1) return -left.bits;  // the least long would trap
  return left.as_long() / right.as_long();
}

unsigned long modulo(Value left, Value right) {
  // Derived from the quotient, so the two agree: -7 % 2 is -7 - (-3 * 2) = -1. The unsigned
  // arithmetic wraps and still leaves the right bits for negative operands.
  return right.bits == 0 ? 0 : left.bits - quotient(left, right) * right.bits;
}

// The result has the type of the value. As in GCC, a negative count shifts the other way.
Value shift(Value value, Value count, bool leftwards) {
  const unsigned long by = count.is_negative() ? -count.bits : count.bits;
  const unsigned long sign = value.is_negative() ? ~0UL : 0;
  // True for a left shift by a count of zero or more and for a right shift by a negative one: 8 >>
  // -1 goes left by 1 and gives 16.
  if (leftwards != count.is_negative()) {
    value.bits = by < kWidth ? value.bits << by : 0;
  } else {
    // Flipping a negative value makes it non-negative, so that zeros can be shifted in; flipping
    // back turns them into copies of the sign. For -5 >> 1 that is 4, then 2, then -3. A count too
    // large leaves just the sign, 0 or -1.
    value.bits = by < kWidth ? ((value.bits ^ sign) >> by) ^ sign : sign;
  }
  return value;
}

// Gives none for a token that is no complete binary operator, such as a "?" whose ":" never came.
// For ":" it takes further items from both stacks, so the caller must have popped the operator and
// its two operands already.
MaybeValue apply(Token operation, Value left, Value right) {
  const auto converted = [=](unsigned long bits) { return Value{bits, is_unsigned(left, right)}; };
  switch (operation) {
    case Token::kPlus: return converted(left.bits + right.bits);
    case Token::kMinus: return converted(left.bits - right.bits);
    case Token::kStar: return converted(left.bits * right.bits);
    case Token::kDivide: return converted(quotient(left, right));
    case Token::kModulo: return converted(modulo(left, right));
    case Token::kAnd: return converted(left.bits & right.bits);
    case Token::kOr: return converted(left.bits | right.bits);
    case Token::kXor: return converted(left.bits ^ right.bits);
    case Token::kShiftLeft: return shift(left, right, true);
    case Token::kShiftRight: return shift(left, right, false);
    // Equal bits mean equal values under either type, so no conversion is needed here.
    case Token::kEqual: return truth(left.bits == right.bits);
    case Token::kNotEqual: return truth(left.bits != right.bits);
    case Token::kLess: return truth(is_less(left, right));
    case Token::kLessEqual: return truth(!is_less(right, left));
    case Token::kGreater: return truth(is_less(right, left));
    case Token::kGreaterEqual: return truth(!is_less(left, right));
    // Both sides have been evaluated by now. That does no harm, as 0 && 1 / 0 merely computes a
    // zero quotient.
    case Token::kAndAnd: return truth(left.bits != 0 && right.bits != 0);
    case Token::kOrOr: return truth(left.bits != 0 || right.bits != 0);
    case Token::kColon:
      // For 1 ? 5 : 7 the caller has popped 7, 5 and the ":", which leaves "?" and the condition 1
      // on top. Another operator in that place means that the ":" has no "?" of its own.
      if (operators.pop() != Token::kQuestion) return std::nullopt;
      return converted(values.pop().bits != 0 ? left.bits : right.bits);
    default: return std::nullopt;
  }
}

MaybeValue fail(std::string_view message) {
  err1(message);
  return std::nullopt;
}

// Takes the value by copy, since `get_token` may overwrite `t_value`. Afterwards the token behind
// the operand is current, as `reduce` expects.
MaybeValue after_token(Value value) {
  get_token();
  return value;
}

MaybeValue after_right_paren(Value value) {
  return cur_tok == Token::kRightParen ? after_token(value) : fail("')' expected");
}

// "defined" identifier | "defined" "(" identifier ")"
MaybeValue defined_operand() {
  // The name must not be expanded, or the test would apply to the macro's replacement instead of
  // the macro.
  get_xtoken();
  const bool in_parentheses = cur_tok == Token::kLeftParen;
  if (in_parentheses) get_xtoken();
  if (cur_tok != Token::kIdentifier) {
    return fail(in_parentheses ? "Id expected after '('" : "Id or '(' expected after 'defined'");
  }
  // Looked up before the next token replaces `t_text`.
  const Value value = truth(mst_lookup(t_text.view()) != nullptr);
  get_token();
  return in_parentheses ? after_right_paren(value) : value;
}

Value eval1();

bool is_constant(Token token) {
  return token == Token::kInteger || token == Token::kLongInteger || token == Token::kCharacter;
}

// A name that is still an identifier after macro expansion counts as zero.
MaybeValue operand() {
  if (is_constant(cur_tok)) return after_token(t_value);
  if (cur_tok == Token::kIdentifier) {
    return t_text.view() == "defined" ? defined_operand() : after_token({});
  }
  if (cur_tok != Token::kLeftParen) {
    return fail("Integer constant or parenthesized expression expected");
  }
  get_token();
  return after_right_paren(eval1());
}

// Plus and minus are pushed as tokens of their own, which tells them from the binary ones: 5 - -3
// leaves kMinus below kNegate.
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
  // The prefix nearest the operand is applied first, so !-1 negates and then tests for zero. The
  // first binary operator ends the loop and stays on the stack.
  for (; operators.size > base; operators.pop()) {
    switch (operators.top()) {
      case Token::kUnaryPlus: break;
      case Token::kNegate: value.bits = -value.bits; break;
      case Token::kComplement: value.bits = ~value.bits; break;
      case Token::kNot: value = truth(value.bits == 0); break;
      default: return value;
    }
  }
  return value;
}

// Applies waiting operators while they bind before the current token. In 2 + 3 * 4 the "+" stays
// when "*" comes; at the end 3 * 4 gives 12, then 2 + 12 gives 14. The right operand was pushed
// last and so is popped first.
bool reduce(std::size_t base) {
  while (operators.size > base && gt_prec(operators.top(), cur_tok)) {
    const Value right = values.pop();
    const Value left = values.pop();
    const MaybeValue result = apply(operators.pop(), left, right);
    if (!result) return false;
    values.push(*result);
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
    // `reduce` has applied this level's operators, so the top value is its result.
    if (ends_expression(cur_tok)) return values.pop();
    if (is_constant(cur_tok) || cur_tok == Token::kIdentifier) break;  // an operator is missing
    operators.push(cur_tok);
  }
  // An error inside parentheses often makes the enclosing levels fail as well; the flag keeps this
  // message to one per expression.
  if (!std::exchange(reported_bad, true)) err1("Bad constant expression--zero assumed");
  return {};
}

}  // namespace

bool eval() {
  TRACE_ROUTINE();
  // An expression that failed leaves its operators and values behind, so both stacks are emptied
  // first.
  operators.size = 0;
  values.size = 0;
  reported_bad = false;
  // Has to be set before the first token is read, or the end of the line would not come as a
  // token, and an empty expression would run on into the next line.
  const Saved reading_directive{in_directive, true};
  get_token();
  return eval1().bits != 0;
}
