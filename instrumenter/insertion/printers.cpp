#include "insertion/printers.h"

#include <span>
#include <string>

#include "base/function.h"
#include "base/text.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/hold.h"

namespace {

// Columns are estimates: they decide only where lines are broken.
constexpr std::size_t kPrintfMargin = 76;
constexpr std::size_t kUsroutMargin = 77;
constexpr std::string_view kLineBreak = "\n\t\t";
constexpr std::size_t kColumnAfterBreak = 16;

struct Printer {
  std::string_view format;
  std::string_view routine;
};

Printer printer_for(Type type) {
  switch (type) {
    case Type::kBool: return {"%s", "vr_bout("};
    case Type::kChar: return {"%c", "vr_cout("};
    case Type::kUnsigned: return {"%u", "vr_uiout("};
    case Type::kLong: return {"%ld", "vr_lout("};
    case Type::kUnsignedLong: return {"%lu", "vr_ulout("};
    case Type::kFloat:
    case Type::kDouble: return {"%g", "vr_fout("};
    case Type::kLongDouble: return {"%Lg", "vr_fout("};
    case Type::kString: return {"%s", "vr_sout("};
    case Type::kPointer:
    case Type::kArray:
    case Type::kFunction:
    case Type::kStruct: return {"%p", "vr_pout("};
    default: return {"%d", "vr_iout("};
  }
}

bool is_unknown(Type type) { return type == Type::kNone || type == Type::kVoid; }

std::string_view formal_format(Type type) {
  if (is_unknown(type)) {
    warn3("Unknown formal type '", type == Type::kVoid ? "void" : "<NULL>", "' int assumed");
  }
  return printer_for(type).format;
}

// A structure is shown by its address, which one that is declared register does not have.
std::string argument_for(const Formal& formal) {
  if (formal.type != Type::kStruct) return formal.name;
  return formal.is_register ? "(void *) 0" : '&' + formal.name;
}

std::size_t argument_width(const Formal& formal) {
  return formal.name.size() + (formal.type == Type::kBool ? 12 : 2);
}

// Writes the format string, and says whether it had to be continued on another line.
bool put_formats(std::span<const Formal> formals, std::size_t& column) {
  bool split = false;
  syssput("\"(");
  for (const Formal& formal : formals) {
    const bool is_last = &formal == &formals.back();
    const std::string_view format = formal_format(formal.type);
    column += format.size() + 2;
    if (column > kPrintfMargin && !is_last) {
      syssput("\\\n");
      column = format.size() + 2;
      split = true;
    }
    syssput(format);
    if (!is_last) syssput(", ");
  }
  syssput(")\\n\", ");
  column += 6;
  return split;
}

void put_arguments(std::span<const Formal> formals, std::size_t column) {
  for (const Formal& formal : formals) {
    const bool is_last = &formal == &formals.back();
    column += argument_width(formal) + (formal.type == Type::kStruct ? 1 : 0);
    if (column > kPrintfMargin && !is_last) {
      syssput(kLineBreak);
      column = kColumnAfterBreak;
    }
    const std::string argument = argument_for(formal);
    syssput(formal.type == Type::kBool ? str_mcat("vr_sbout(", argument, ')') : argument);
    if (!is_last) syssput(", ");
  }
}

}  // namespace

void so_printf() {
  TRACE_ROUTINE();
  const std::span<const Formal> formals = current_function.formals;
  std::size_t column = current_function.fn_name.size() + 32;
  syssput("printf(");
  const bool split = put_formats(formals, column);

  std::size_t last_column = column;
  for (const Formal& formal : formals) last_column += argument_width(formal);
  if (split || last_column > kPrintfMargin) {
    syssput(kLineBreak);
    column = kColumnAfterBreak;
  }
  put_arguments(formals, column);
  syssput("));");
}

void so_usrout() {
  TRACE_ROUTINE();
  const std::span<const Formal> formals = current_function.formals;
  syssput(" vr_lpout();");
  syssput(kLineBreak);
  std::size_t column = kColumnAfterBreak;
  for (const Formal& formal : formals) {
    const std::size_t width = formal.name.size() + 24;
    column += width;
    if (column > kUsroutMargin) {
      syssput(kLineBreak);
      column = kColumnAfterBreak + width;
    }
    if (is_unknown(formal.type)) warn1("Unknown parameter type: int assumed");
    syssput(str_mcat(printer_for(formal.type).routine, argument_for(formal), ')'));
    if (&formal != &formals.back()) syssput("; vr_csout(); ");
  }
  syssput("; vr_rpout());");
}
