#include "insertion/synonyms.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/tracing.h"
#include "io/abort.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "lexer/current_token.h"
#include "lexer/readers.h"
#include "lexer/skipping.h"
#include "platform/ascii.h"

namespace {

// The macros that the instrumenter writes, in the order in which a name is sought among them.
constexpr std::array kSlots{Macro::kReturnBool,  Macro::kReturnChar,   Macro::kReturnDouble,
                            Macro::kReturnFloat, Macro::kReturnInt,    Macro::kReturnLong,
                            Macro::kReturnPtr,   Macro::kReturnString, Macro::kReturnUint,
                            Macro::kReturnUlong, Macro::kReturnVoid,   Macro::kInit,
                            Macro::kParse,       Macro::kTick,         Macro::kTickB,
                            Macro::kTickX,       Macro::kTracePB,      Macro::kTraceP};

MacroNames names;

[[noreturn]] void malformed(std::string_view message) {
  err1(message);
  sys_abort();
}

std::string read_name(std::string_view message_if_none) {
  if (!is_id_start(ch)) malformed(message_if_none);
  BoundedText name{kMaxTokenLength};
  t_id(name);
  skip_bl();
  return std::string{name.view()};
}

void synonym_entry(const std::string& old_name, const std::string& new_name) {
  if (const std::optional macro = names.find(kSlots, old_name)) {
    return names.rename(*macro, new_name);
  }
  warn3("Synonym entry for ", old_name, " has no effect");
  err_reset();
}

void read_pair() {
  const std::string old_name = read_name("Identifier or end-of-file expected");
  const std::string new_name = read_name("Synonym expected");
  synonym_entry(old_name, new_name);
  TRACEP("synonym", printf("<%s> = <%s>\n", old_name.c_str(), new_name.c_str()));
  if (ch != '\n') malformed("Newline expected");
}

}  // namespace

void synonym() {
  while (sys_accept('\n')) {
    skip_bl();
    if (ch == '#') {
      skip_1line();
    } else if (!at_line_end()) {
      read_pair();
    }
  }
}

std::string_view macro_name(Macro macro) { return names[macro]; }

bool is_tool_macro(std::string_view name) {
  return std::ranges::find(tool_names, name) != tool_names.end();
}
