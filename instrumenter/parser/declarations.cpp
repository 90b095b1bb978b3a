#include "parser/declarations.h"

#include <optional>
#include <string>
#include <vector>

#include "base/saved.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "parser/expressions.h"
#include "parser/matching.h"
#include "parser/statements.h"
#include "preprocessor/token_stream.h"
#include "semantics/declarations.h"

namespace {

using enum Token;
using enum Scope;

void dcl(Scope scope);
std::vector<Formal> fp_list(Scope scope);

// A name may begin a declaration too: that of a function without a type, or a misspelled typedef.
bool at_declaration() { return is_type() || at(kIdentifier); }

// ---- Initializers ----

void initializer_list();

// Reads the elements after a "{", up to the "}". A comma may follow the last one.
void i_list() {
  for (;;) {
    if (at(kLeftBrace)) {
      initializer_list();
    } else {
      element_expr();
    }
    const bool has_comma = accept(kComma);
    if (at(kRightBrace)) return;
    if (has_comma) continue;
    err_at_token("Unexpected end of initializer at '", "'");
    if (at(kEndOfFile)) return;
    get_token();
  }
}

void initializer_list() {
  const NestingGuard guard;
  must(kLeftBrace);
  i_list();
  need(kRightBrace);
}

// initializer: "{" element { "," element } [ "," ] "}" | expression
void initializer() {
  TRACE_ROUTINE();
  if (at(kLeftBrace)) {
    initializer_list();
  } else {
    declarator_expr();
  }
}

// ---- Specifiers ----

void keyword_and_tag() {
  get_token();
  allow_mkeys();
  accept(kIdentifier);
}

// enum-specifier: "enum" [ tag ] [ "{" name [ "=" expression ] { "," ... } "}" ]
void dcl_enum() {
  keyword_and_tag();
  if (!accept(kLeftBrace)) return;
  do {
    if (at(kIdentifier)) {
      sd_enumerator(t_text.view());
      get_token();
    } else {
      err_at_token("Identifier expected at '", "' in enum list");
    }
    if (accept(kAssign)) expr1(kRightBrace);
  } while (accept(kComma));
  need(kRightBrace);
}

// struct-specifier: ( "struct" | "union" ) [ tag ] [ "{" { declaration } "}" ]
void dcl_struct() {
  keyword_and_tag();
  if (accept(kLeftBrace)) {
    while (at_declaration()) dcl(STRUCT_SCOPE);
    need(kRightBrace);
  }
  if (accept(kAssign)) initializer();
}

// A typedef name after a type has been named is the name being declared.
bool at_specifier(const Declaration& declaration) {
  return is_type() && !(at(kIdentifier) && declaration.specifiers.name_a_type());
}

// After a tag only what names no type may follow; another type means that a ";" is missing.
void specifiers_after_tag(Declaration& declaration) {
  while (at(kConst, kVolatile, kNoalias, kAuto, kExtern, kRegister, kStatic, kTypedef)) {
    sd_htype(declaration, cur_tok);
    get_token();
  }
}

// Reads the specifiers. True if they are the whole declaration, which then declares only a tag.
bool specifiers(Declaration& declaration) {
  for (; at_specifier(declaration); get_token()) {
    sd_htype(declaration, cur_tok);
    if (!at(kEnum, kStruct, kUnion)) continue;
    if (at(kEnum)) {
      dcl_enum();
    } else {
      dcl_struct();
    }
    specifiers_after_tag(declaration);
    return at(kSemicolon);
  }
  return false;
}

// ---- Function definitions ----

// The old-style declarations of the parameters.
void t_list() {
  while (is_type()) dcl(OLD_FORMAL_SCOPE);
}

bool at_definition() { return at(kLeftBrace) || is_type(); }

// function-definition: specifiers declarator { declaration } body
// Parses what follows the declarator. A definition in the wrong place is parsed all the same.
void function(Declaration& declaration) {
  TRACE_ROUTINE();
  std::optional<Saved<Function>> enclosing_function;
  if (declaration.scope != OUTER_SCOPE) {
    err1(declaration.scope == STRUCT_SCOPE ? "Function defined in struct or union"
                                           : "Nested function definition");
    enclosing_function.emplace(current_function, current_function);
  } else if (!declaration.is_first) {
    warn1("Function not expected here");
  }
  sd_head(declaration);
  t_list();
  if (!at(kLeftBrace)) return err1("Expecting '{' following formal declarations");
  sd_func(declaration);
  body();
}

// ---- Declarators ----

// Where parsing a declaration's head or one of its declarators has got to.
enum class Parsed { kPart, kWhole, kDefinition };

bool may_be_abstract(Scope scope) { return scope == NULL_SCOPE || scope == NEW_FORMAL_SCOPE; }

// Reads a parameter list after its "(".
void parameters(Declaration& declaration) {
  sd_type(declaration, Type::kFunction, fp_list(declaration.scope));
}

// array: "[" [ constant-expression ] "]"
void array(Declaration& declaration) {
  sd_type(declaration, Type::kArray);
  must(kLeftBracket);
  con_expr(kRightBracket);
  need(kRightBracket);
}

// stars: { "*" | qualifier }
int stars() {
  int count = 0;
  for (allow_mkeys(); at(kStar, kConst, kVolatile, kNoalias); allow_mkeys()) {
    if (at(kStar)) ++count;
    get_token();
  }
  return count;
}

bool declarator(Declaration& declaration);

// core: name | "(" declarator ")" | nothing, in an abstract declarator or an unnamed bit-field
bool declarator_core(Declaration& declaration) {
  if (at(kIdentifier)) {
    sd_id(declaration, t_text.view());
    get_token();
  } else if (accept(kLeftParen)) {
    if (may_be_abstract(declaration.scope) && (is_type() || at(kRightParen))) {
      parameters(declaration);
    } else {
      declarator(declaration);
      need(kRightParen);
    }
  } else if (!may_be_abstract(declaration.scope) &&
             !(declaration.scope == STRUCT_SCOPE && at(kColon))) {
    err_at_token("Id expected in declaration.  '", "' seen instead");
    return false;
  }
  return true;
}

// declarator: stars core { "(" parameters ")" | array }
// The suffixes bind more tightly than the stars. False if the core is missing.
bool declarator(Declaration& declaration) {
  const NestingGuard guard;
  int pointers = stars();
  if (!declarator_core(declaration)) return false;
  while (at(kLeftParen, kLeftBracket)) {
    if (accept(kLeftParen)) {
      parameters(declaration);
    } else {
      array(declaration);
    }
  }
  for (; pointers > 0; --pointers) sd_type(declaration, Type::kPointer);
  return true;
}

// Parses a declarator, and the bit-field width, initializer or function body that goes with it.
Parsed type_tail(Declaration& declaration) {
  TRACE_ROUTINE();
  if (!declarator(declaration)) return Parsed::kPart;
  if (declaration.is_function() && at_definition()) {
    function(declaration);
    return Parsed::kDefinition;
  }
  if (declaration.scope == STRUCT_SCOPE && accept(kColon)) {
    declarator_expr();
  } else if (accept(kAssign)) {
    initializer();
  }
  return Parsed::kPart;
}

// ---- Declarations ----

// Parses a name that stands where the specifiers should begin.
Parsed leading_name(Declaration& declaration) {
  const std::string name{t_text.view()};
  get_token();
  if (declaration.scope == NEW_FORMAL_SCOPE && at(kComma, kRightParen)) {
    sd_id(declaration, name);  // in an old-style parameter list
    return Parsed::kWhole;
  }
  if (declaration.scope == OUTER_SCOPE && accept(kLeftParen)) {
    sd_id(declaration, name);  // a function without a type
    parameters(declaration);
    if (!at_definition()) return Parsed::kPart;
    function(declaration);
    return Parsed::kDefinition;
  }
  if (at(kIdentifier) || is_type()) err2("Possibly misspelled typedef: ", name);
  return Parsed::kPart;
}

// Parses what comes before the first declarator.
Parsed type_head(Declaration& declaration) {
  TRACE_ROUTINE();
  const NestingGuard guard;
  if (!is_type() && at(kIdentifier)) {
    if (const Parsed parsed = leading_name(declaration); parsed != Parsed::kPart) return parsed;
  }
  return specifiers(declaration) ? Parsed::kWhole : Parsed::kPart;
}

// parameter: specifiers declarator | name | "..."
bool parameter(Scope scope, std::vector<Formal>& formals) {
  if (!at_declaration()) return accept(kEllipsis);
  Declaration declaration = sd_dcl(scope);
  if (type_head(declaration) == Parsed::kPart) type_tail(declaration);
  sd_parameter(declaration, formals);
  return true;
}

// parameters: [ parameter { "," parameter } [ "," ] ] ")"
std::vector<Formal> fp_list(Scope scope) {
  TRACE_ROUTINE();
  const bool is_nested = may_be_abstract(scope) || scope == OLD_FORMAL_SCOPE;
  std::vector<Formal> formals;
  while (!accept(kRightParen)) {
    if (parameter(is_nested ? NULL_SCOPE : NEW_FORMAL_SCOPE, formals) &&
        (at(kRightParen) || accept(kComma))) {
      continue;
    }
    err_at_token("Unexpected '", "' seen in formal parameter list");
    needend(kRightParen);
    break;
  }
  return formals;
}

// declarators: declarator { "," declarator } ";"
void declarators(Declaration& declaration) {
  do {
    if (type_tail(declaration) == Parsed::kDefinition && declaration.scope == OUTER_SCOPE) {
      if (at(kComma)) err1("Comma following function body ignored");
      accept(kComma);
      return;
    }
    if (!at(kComma, kSemicolon)) {
      err_at_token("Unexpected end of declaration at '", "', comma or semicolon expected");
      break;
    }
    sd_end(declaration);
  } while (accept(kComma));
  needend(kSemicolon);
}

// declaration: specifiers ( ";" | declarators ) | function-definition
void dcl(Scope scope) {
  TRACE_ROUTINE();
  const NestingGuard guard;
  Declaration declaration = sd_dcl(scope);
  switch (type_head(declaration)) {
    case Parsed::kPart: declarators(declaration); break;
    case Parsed::kWhole: must(kSemicolon); break;
    case Parsed::kDefinition: break;
  }
}

void report_stray_token() {
  switch (cur_tok) {
    case kComma: return err1("External comma ignored");
    case kSemicolon: return err1("External semicolon ignored");
    case kRightBrace: return err1("External '}' ignored");
    case kLeftBrace: return err1("Check program structure: { in outer context");
    default: return err_at_token("'", "' ignored: outer declaration expected");
  }
}

}  // namespace

// program: { declaration }
void program() {
  TRACE_ROUTINE();
  get_token();
  for (;;) {
    while (at_declaration()) dcl(OUTER_SCOPE);
    if (at(kEndOfFile)) return;
    report_stray_token();
    get_token();
  }
}

void block_dcls() {
  // A label may bear the name of a typedef.
  while (is_type() && !(at(kIdentifier) && ch == ':')) dcl(BLOCK_SCOPE);
}

// type-name: specifiers declarator
void type_name() {
  TRACE_ROUTINE();
  Declaration declaration = sd_dcl(NULL_SCOPE);
  type_head(declaration);
  declarator(declaration);
  need(kRightParen);
}
