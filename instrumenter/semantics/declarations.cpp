/*
 * Gathers the parts of a declaration and records what they mean for typedef names and for the
 * current function. A declaration starts with `sd_dcl`, takes specifiers, a name and derivations,
 * and is closed by `sd_end`, which keeps the specifiers for the next declarator, as in int a, *b.
 * Whatever needs the name, operators or parameters must therefore run before `sd_end`. For a
 * function, `sd_head` stores the formals, old-style declarations then fill in their types, and
 * `sd_func` warns of those still without one.
 */
#include "semantics/declarations.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "base/tracing.h"
#include "io/diagnostics.h"
#include "lexer/current_token.h"
#include "semantics/symbols.h"

namespace {

// Each old-style declaration searches the list, so its length must have a bound.
constexpr std::size_t kMaxParameters = 1000;

// The names must stand in the order of the enumerators, whose values index them.
[[maybe_unused]] const char* scope_name(Scope scope) {
  constexpr std::array kNames{"NULL_SCOPE",       "OUTER_SCOPE",  "OLD_FORMAL_SCOPE",
                              "NEW_FORMAL_SCOPE", "STRUCT_SCOPE", "BLOCK_SCOPE"};
  return kNames[static_cast<std::size_t>(scope)];
}

// The order of the tests decides. A base other than int wins over sign and length, so unsigned
// char is kChar; long is tested before unsigned alone, so unsigned long int is kUnsignedLong. With
// no specifier the type is int.
Type head_type(const Specifiers& specifiers) {
  if (specifiers.base == Type::kDouble && specifiers.is_long) return Type::kLongDouble;
  if (specifiers.base != Type::kNone && specifiers.base != Type::kInt) return specifiers.base;
  if (specifiers.is_long) return specifiers.is_unsigned ? Type::kUnsignedLong : Type::kLong;
  if (specifiers.is_unsigned) return Type::kUnsigned;
  if (specifiers.base == Type::kInt) return Type::kInt;
  if (specifiers.is_short) return Type::kShort;
  return specifiers.is_signed ? Type::kSigned : Type::kInt;
}

// The type that the operators derive from the specifiers. The first operator decides, but for a
// pointer straight to char.
Type new_type(const Specifiers& specifiers, std::span<const Type> operators) {
  const Type head = head_type(specifiers);
  if (operators.empty()) return head;
  // The operator nearest the name comes first. Thus char *s is a string, while char *a[3] has two
  // operators and is an array.
  const bool is_string =
      operators.size() == 1 && operators[0] == Type::kPointer && head == Type::kChar;
  return is_string ? Type::kString : operators[0];
}

Formal formal_of(const Declaration& declaration) {
  const Specifiers& specifiers = declaration.specifiers;
  const bool is_plain = declaration.operators.empty();
  // A bare name in an old-style list keeps the type kNone, by which `declare_old_formal` sees that
  // its declaration is still to come.
  if (is_plain && !specifiers.any) return {.name = declaration.name};
  // In const char *p the const belongs to the characters and p itself may change, so it is kept
  // only for a declarator without operators.
  return {.name = declaration.name,
          .type = new_type(specifiers, declaration.operators),
          .is_const = is_plain && specifiers.is_const,
          .is_register = specifiers.is_register};
}

// Enters the name as an ordinary one, so that it no longer reads as a type. Names that are no
// typedef need no entry.
void hide_typedef(std::string_view name) {
  if (is_typedef(name)) st_enter(name, {.type = Type::kNone, .td_flag = false});
}

void declare_name(const Declaration& declaration) {
  if (!declaration.specifiers.is_typedef) {
    hide_typedef(declaration.name);
    return;
  }
  Type type = new_type(declaration.specifiers, declaration.operators);
  // A typedef of bool as plain int gets a type of its own.
  if (type == Type::kInt && declaration.name == "bool") type = Type::kBool;
  st_enter(declaration.name, {.type = type, .td_flag = true});
}

void declare_old_formal(const Declaration& declaration) {
  std::vector<Formal>& formals = current_function.formals;
  const auto formal = std::ranges::find(formals, declaration.name, &Formal::name);
  // For f(a) int a; the formal has no type yet and is filled in. A second int a; finds the type
  // set and is reported as a duplicate.
  if (formal != formals.end() && formal->type == Type::kNone) {
    *formal = formal_of(declaration);
    return;
  }
  err_reset();
  err2(formal == formals.end() ? "Missing from formal param list: " : "Duplicate declaration of: ",
       declaration.name);
}

}  // namespace

Declaration sd_dcl(Scope scope) {
  TRACEP("sd_dcl", printf("(%s)\n", scope_name(scope)));
  if (scope == Scope::OUTER_SCOPE) current_function.fn_name.clear();
  Declaration declaration;
  declaration.scope = scope;
  return declaration;
}

void sd_htype(Declaration& declaration, Token specifier) {
  TRACE_ROUTINE();
  Specifiers& specifiers = declaration.specifiers;
  // Set by const or register too, so that register x counts as declared, with type int.
  specifiers.any = true;
  switch (specifier) {
    case Token::kVoid: specifiers.base = Type::kVoid; break;
    case Token::kChar: specifiers.base = Type::kChar; break;
    case Token::kInt: specifiers.base = Type::kInt; break;
    case Token::kFloat: specifiers.base = Type::kFloat; break;
    case Token::kDouble: specifiers.base = Type::kDouble; break;
    case Token::kEnum: specifiers.base = Type::kEnum; break;
    case Token::kStruct:
    case Token::kUnion: specifiers.base = Type::kStruct; break;
    // The identifier must be in the symbol table, as the result is used unchecked, and `t_text`
    // must still hold it.
    case Token::kIdentifier: specifiers.base = st_lookup(t_text.view())->type; break;
    case Token::kShort: specifiers.is_short = true; break;
    case Token::kLong: specifiers.is_long = true; break;
    case Token::kSigned: specifiers.is_signed = true; break;
    case Token::kUnsigned: specifiers.is_unsigned = true; break;
    case Token::kConst: specifiers.is_const = true; break;
    case Token::kRegister: specifiers.is_register = true; break;
    case Token::kTypedef: specifiers.is_typedef = true; break;
    default: break;
  }
}

void sd_id(Declaration& declaration, std::string_view name) { declaration.name = name; }

void sd_type(Declaration& declaration, Type derived, std::vector<Formal> parameters) {
  TRACE_ROUTINE();
  // Only the derivation nearest the name brings the declared function's own parameters. In int
  // (*f(int a))(int b) those are a, not b.
  if (declaration.operators.empty()) declaration.parameters = std::move(parameters);
  declaration.operators.push_back(derived);
}

void sd_end(Declaration& declaration) {
  TRACE_ROUTINE();
  if (!declaration.name.empty()) {
    switch (declaration.scope) {
      case Scope::OUTER_SCOPE:
      case Scope::BLOCK_SCOPE: declare_name(declaration); break;
      case Scope::OLD_FORMAL_SCOPE: declare_old_formal(declaration); break;
      // Struct members and the parameters of a prototype leave typedef names visible.
      default: break;
    }
  }
  declaration.name.clear();
  declaration.operators.clear();
  declaration.parameters.clear();
  declaration.is_first = false;
}

void sd_parameter(const Declaration& declaration, std::vector<Formal>& parameters) {
  // An unnamed parameter, such as the void of an empty list, is not recorded.
  if (declaration.name.empty()) return;
  if (parameters.size() == kMaxParameters) fatal("Too many parameters");
  parameters.push_back(formal_of(declaration));
}

void sd_enumerator(std::string_view name) { hide_typedef(name); }

// Moves the list out of the declaration, so it has to run before `sd_end` clears it.
void sd_head(Declaration& declaration) {
  current_function.formals = std::move(declaration.parameters);
}

void sd_func(const Declaration& declaration) {
  TRACE_ROUTINE();
  const std::span operators{declaration.operators};
  current_function.fn_name = declaration.name;
  // The first operator is the function itself and the rest derive its result: char *f() leaves one
  // pointer to char, hence kString. There must be at least one operator.
  current_function.fn_type = new_type(declaration.specifiers, operators.subspan(1));
  for (const Formal& formal : current_function.formals) {
    if (formal.type == Type::kNone) {
      warn2("Missing declaration for formal parameter: ", formal.name);
    }
  }
}

void sd_formals() {
  // A formal named like a typedef has to read as a variable in the body.
  for (const Formal& formal : current_function.formals) hide_typedef(formal.name);
}
