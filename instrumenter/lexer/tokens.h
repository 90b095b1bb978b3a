// Token codes and their spellings. The numbers are fixed: a diagnostic shows one.
#pragma once

#include <string_view>

// clang-format off
enum class Token : unsigned char {
  NULL_TOK,  // the end of an #if line

  // Keywords that begin a declaration.
  kAuto = 2, kChar, kConst, kDouble, kEnum, kExtern, kFloat, kInt, kLong, kNoalias, kRegister,
  kShort, kStatic, kTypedef, kSigned, kStruct, kUnion, kUnsigned, kVoid, kVolatile,

  // Other keywords.
  kBreak, kCase, kContinue, kDefault, kDo, kElse, kFor, kGoto, kIf, kReturn, kSwitch, kWhile,
  kEntry, kSizeof,

  kSemicolon = 38, kLeftBracket, kLeftBrace, kLeftParen, kRightBracket, kRightBrace, kRightParen,

  // Operators that stand between two operands.
  kColon, kQuestion, kArrow = 48, kDot, kAndAnd, kOrOr, kComma, kAssign,
  kAndAssign, kDivideAssign, kShiftLeftAssign, kMinusAssign, kModuloAssign, kOrAssign,
  kPlusAssign, kShiftRightAssign, kStarAssign, kXorAssign,
  kAnd, kOr, kPlus, kStar, kXor, kDivide, kShiftLeft, kMinus, kModulo, kShiftRight,
  kEqual, kGreaterEqual, kGreater, kLessEqual, kLess, kNotEqual,

  kDecrement, kIncrement, kNot, kComplement,
  kNegate = 90, kUnaryPlus,  // only on the #if evaluator's stack

  kCharacter = 94, kEndOfFile, kIdentifier, kInteger, kFloating, kLongInteger, kString,
  kEllipsis = 103,
};
// clang-format on

constexpr bool is_declaration_keyword(Token token) {
  return token >= Token::kAuto && token <= Token::kVolatile;
}

constexpr bool is_keyword(Token token) { return token >= Token::kAuto && token <= Token::kSizeof; }

constexpr bool is_infix_operator(Token token) {
  return token >= Token::kColon && token <= Token::kNotEqual;
}

/// The name of a token in messages: its spelling, or its kind.
std::string_view tok_name(Token token);

/// The keyword of that name, or else kIdentifier.
Token is_reserved(std::string_view name);

/// The operator or punctuator that is spelled as `prefix` and one more character, or else NULL_TOK.
/// NULL_TOK is also the empty prefix.
Token extend_operator(Token prefix, char character);
