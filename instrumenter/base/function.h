// The record of the function whose definition is being read.
#pragma once

#include <string>
#include <vector>

/// Type codes tell apart only what the RETURN macros and the parameter printers treat differently.
enum class Type : unsigned char {
  kNone,  // of an old-style parameter that is never declared
  kVoid,
  kBool,  // the typedef name "bool", declared as int
  kChar,  // signed or unsigned
  kShort,
  kInt,
  kSigned,
  kEnum,
  kUnsigned,  // or unsigned short
  kLong,
  kUnsignedLong,
  kFloat,
  kDouble,
  kLongDouble,
  kString,  // a pointer to char
  kPointer,
  kArray,
  kFunction,
  kStruct,  // or union
};

struct Formal {
  std::string name;
  Type type = Type::kNone;
  bool is_const = false;
  bool is_register = false;
};

struct Function {
  // Set by the declaration semantics. The name is empty outside a definition.
  std::string fn_name;
  Type fn_type = Type::kNone;
  std::vector<Formal> formals;

  // Set by the macro insertion.
  bool fn_gen = false;      // the function may get macros
  bool fn_written = false;  // it has got its entry macro
  bool fn_warned = false;   // it has drawn the warning about macros of its own
};

inline Function current_function;
