// The declaration semantics ride along with the parser and keep only what the macro insertion
// needs: the typedef names, and the name, result and parameters of the function being defined.
//
// Declarations nest (parameters, members, casts), so each is a value in its parser routine's frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/function.h"
#include "lexer/tokens.h"

enum class Scope {
  NULL_SCOPE,        // a type name, or a parameter of a type name or of a parameter
  OUTER_SCOPE,       // an external declaration or a function definition
  OLD_FORMAL_SCOPE,  // between an old-style definition's ")" and "{"
  NEW_FORMAL_SCOPE,  // in a parameter list
  STRUCT_SCOPE,      // a member
  BLOCK_SCOPE,       // at the head of a block
};

/// The specifiers of a declaration, whatever their order.
struct Specifiers {
  Type base = Type::kNone;  // what char, int, a tag, a typedef name and the like name
  bool is_short = false;
  bool is_long = false;
  bool is_signed = false;
  bool is_unsigned = false;
  bool is_const = false;
  bool is_register = false;
  bool is_typedef = false;
  bool any = false;

  [[nodiscard]] bool name_a_type() const {
    return base != Type::kNone || is_short || is_long || is_signed || is_unsigned;
  }
};

struct Declaration {
  Scope scope;
  Specifiers specifiers;

  // The current declarator. Its operators are listed from the name outwards: in *f(int a), f is a
  // function that returns a pointer. The parameters are those of the function that it declares.
  std::string name;
  std::vector<Type> operators;
  std::vector<Formal> parameters;
  bool is_first = true;

  [[nodiscard]] bool is_function() const {
    return !operators.empty() && operators.front() == Type::kFunction;
  }
};

/// Begins a declaration.
Declaration sd_dcl(Scope scope);

/// Notes a specifier. A typedef name must be the current token.
void sd_htype(Declaration& declaration, Token specifier);

void sd_id(Declaration& declaration, std::string_view name);

/// Notes the next operator from the name outwards: kPointer, kArray, or kFunction with parameters.
void sd_type(Declaration& declaration, Type derived, std::vector<Formal> parameters = {});

/// Ends the declarator; another may follow.
void sd_end(Declaration& declaration);

/// Ends the declarator of a parameter, and adds the parameter to the list if it has a name.
void sd_parameter(const Declaration& declaration, std::vector<Formal>& parameters);

/// Notes an enumeration constant, which like any name may hide a typedef name.
void sd_enumerator(std::string_view name);

/// Begins a function definition; the old-style declarations of its parameters may follow.
void sd_head(Declaration& declaration);

/// Its body is about to begin.
void sd_func(const Declaration& declaration);

/// The level of its body is open: the parameters come into scope.
void sd_formals();
