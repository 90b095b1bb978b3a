#include "preprocessor/directives.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/options.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/hold.h"
#include "io/input.h"
#include "lexer/current_token.h"
#include "lexer/readers.h"
#include "lexer/skipping.h"
#include "platform/ascii.h"
#include "preprocessor/conditionals.h"
#include "preprocessor/definition.h"
#include "preprocessor/expansion.h"
#include "preprocessor/macro_table.h"

namespace {

constexpr std::size_t kMaxFileName = 49;

// A file that includes itself twice reaches the nesting limit a million times, and one that does so
// three times would keep at it for days.
constexpr int kMaxRefusedIncludes = 100;
int refused_includes;

// An operand may be given as a macro. A name that is no macro is dropped.
void expand_operand() {
  if (!is_id_start(ch)) return;
  const bool was_expanding = expanding;
  t_id(t_text);
  outer_expand(t_text.view(), was_expanding);
}

bool isfnch(char character, char delimiter) {
  return character != delimiter &&
         std::string_view{" \t\n*?"}.find(character) == std::string_view::npos;
}

// Both forms of #include look in the current directory, then along the search path.
bool open_include(std::string_view name) {
  const auto opens_in = [=](std::string_view folder) { return sysopen(str_mcat(folder, name)); };
  return opens_in("") || std::ranges::any_of(options.path_table, opens_in);
}

void pp_incl() {
  TRACE_ROUTINE();
  expand_operand();
  const char opener = ch;
  const char closer = opener == '<' ? '>' : '"';
  const bool is_opened = sys_accept('<') || sys_accept('"');
  BoundedText name{kMaxFileName};
  sys_copy_while([=](char next) { return isfnch(next, closer); }, name);
  if (!is_opened || !sys_accept(closer)) {
    err3("#include ", name.view(), " ignored--bad delimiter");
    skip_pp();
    return;
  }
  skip_pp();

  const std::string directive = str_mcat("#include ", opener, name.view(), closer);
  if (t_inlevel == kMaxIncludeDepth) {
    if (++refused_includes > kMaxRefusedIncludes) fatal("include files nested too deeply");
    err2(directive, " ignored--nested too deeply");
  } else if (!open_include(name.view())) {
    err2(directive, " ignored--file not found");
  }
}

void pp_line() {
  TRACE_ROUTINE();
  expand_operand();
  t_number();
  const auto next_line = static_cast<int>(t_value.bits);
  skip_ws(Newlines::kStop);
  expand_operand();
  if (ch == '"') {
    BoundedText name{BoundedText::kLargestLimit};
    copy_literal(name);
    sys_rename(name.view().substr(0, kMaxFileName));
  }
  skip_pp();
  sys_renumber(next_line);  // only now, since a comment may carry the directive over several lines
}

void pp_undef() {
  TRACE_ROUTINE();
  if (is_id_start(ch)) {
    t_id(t_text);
    mst_delete(t_text.view());
  } else {
    err1("#undef ignored--identifier expected");
  }
  skip_pp();
}

struct Directive {
  std::string_view name;
  void (*handler)();  // starts at the operand, and finishes the line
};

constexpr auto kDirectives = std::to_array<Directive>({
    {"define", pp_def},
    {"elif", pp_elif},
    {"else", pp_else},
    {"endif", pp_endif},
    {"error", skip_pp},
    {"if", pp_if},
    {"ifdef", [] { pp_ifdef(true); }},
    {"ifndef", [] { pp_ifdef(false); }},
    {"include", pp_incl},
    {"line", pp_line},
    {"pragma", skip_pp},
    {"undef", pp_undef},
});

}  // namespace

void do_pp() {
  TRACE_ROUTINE();
  syshflush();
  skip_ws(Newlines::kStop);
  if (!is_letter(ch)) {
    skip_pp();
    return;
  }
  t_id(t_text);
  skip_ws(Newlines::kStop);
  const auto* directive = std::ranges::find(kDirectives, t_text.view(), &Directive::name);
  if (directive != kDirectives.end()) {
    directive->handler();
  } else {
    err2(t_text.view(), " is not a valid preprocessor directive");
    skip_pp();
  }
}
