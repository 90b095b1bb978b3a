#include "names.h"

#include <array>
#include <cstdio>
#include <optional>
#include <span>

#include "files.h"
#include "options.h"
#include "platform/ascii.h"
#include "vr.h"

namespace {

using enum Macro;

// All the macros, in the order in which a name is sought among them.
// clang-format off
constexpr std::array kSlots{
    kReturnVoid,
    kDisable, kName,
    kReturnBool, kReturnChar, kReturnDouble, kReturnFloat, kReturnInt,
    kReturnLong, kReturnPtr, kReturnString, kReturnUint, kReturnUlong,
    kClear, kDump, kInit, kOff, kOn, kParse, kStat, kStatB, kStatX, kTick, kTickB, kTickN, kTickX,
    kTrace, kTraceB, kTraceN, kTraceX, kTraceP, kTracePB, kTracePN, kTracePX};
// clang-format on
static_assert(kSlots.size() == tool_names.size());

constexpr auto return_void_name = std::span{kSlots}.first(1);
constexpr auto retainable_names = std::span{kSlots}.subspan(1, 2);
constexpr auto return_names = std::span{kSlots}.subspan(3, 10);
constexpr auto removable_names = std::span{kSlots}.subspan(13);

MacroNames names;

// Gives the macro its own copy of a name.
const char* str_alloc(Macro macro, const std::string& name) {
  TRACEPB("str_alloc", printf("(%s)\n", name.c_str()));
  names.rename(macro, name);
  RETURN_PTR("str_alloc", names[macro].data());
}

void set_syn(const std::string& old_name, const std::string& new_name) {
  TRACEP("set_syn", printf("(%s, %s)\n", old_name.c_str(), new_name.c_str()));
  if (const std::optional macro = names.find(kSlots, old_name)) {
    str_alloc(*macro, new_name);
  } else {
    std::printf("Synonym entry for %s has no effect.\n", old_name.c_str());
  }
}

void skip_blanks() {
  while (is_blank(ch)) next_ch();
}

[[noreturn]] void malformed(const char* path, const char* missing) {
  std::printf("%s: %d: %s expected.\n", path, line_no, missing);
  sysabort();
}

std::string read_name(const char* path, const char* kind) {
  if (!is_id_start(ch)) malformed(path, kind);
  std::string name;
  get_id(name);
  skip_blanks();
  return name;
}

void read_pair(const char* path) {
  const std::string old_name = read_name(path, "Identifier");
  const std::string new_name = read_name(path, "Synonym");
  set_syn(old_name, new_name);
  TRACEP("synonym", printf("<%s> = <%s>\n", old_name.c_str(), new_name.c_str()));
  if (ch != '\n') malformed(path, "Newline");
}

}  // namespace

void synonym(const char* synonym_path) {
  do {
    skip_blanks();
    if (ch == '#') {
      while (!at_line_end()) next_ch();
    } else if (!at_line_end()) {
      read_pair(synonym_path);
    }
  } while (accept('\n'));
}

void get_id(std::string& name) {
  read_while(is_id_char, name);
  TRACEP("get_id", printf("<%s>\n", name.c_str()));
}

bool is_return_void(const std::string& name) {
  return names.find(return_void_name, name).has_value();
}

bool is_return(const std::string& name) {
  TRACEP("is_return", printf("(%s)\n", name.c_str()));
  return names.find(return_names, name).has_value();
}

std::optional<Macro> is_vantrel(const std::string& name) {
  TRACEP("is_vantrel", printf("(%s)\n", name.c_str()));
  if (const std::optional macro = names.find(retainable_names, name)) {
    const bool is_retained = macro == kDisable ? options.retain_disable : options.retain_name;
    return is_retained ? std::nullopt : macro;
  }
  return names.find(removable_names, name);
}
