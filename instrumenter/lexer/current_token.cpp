/*
 * Records white space as it is passed, and renders the current token for messages. The read
 * functions overwrite parts of the shared layout. The take functions hand parts out and reset
 * them, so a second take without a read between yields nothing.
 */
#include "lexer/current_token.h"

#include <cstdio>
#include <utility>

#include "base/tracing.h"
#include "io/abort.h"
#include "io/input.h"
#include "platform/ascii.h"

namespace {

constexpr std::size_t kMaxShownLength = 194;

std::string shown(std::string_view contents, std::string_view quote) {
  std::string text = str_mcat(quote, contents, quote);
  // The limit counts the contents without their quotes: 194 characters pass, 195 end the run.
  if (contents.size() > kMaxShownLength) {
    std::puts(str_mcat("truncated ", tok_name(cur_tok), ": ", text).c_str());
    sys_abort();
  }
  return text;
}

void record_blanks(BoundedText& record) {
  record.clear();
  sys_copy_while(is_blank, record);
  sys_skip_while(is_blank);
}

}  // namespace

bool is_inside_macro() { return expanding || t_origin == Origin::kMacroRest; }

std::string cur_tok_text() {
  switch (cur_tok) {
    case Token::kIdentifier: return shown(t_text.view(), "");
    case Token::kString: return shown(t_text.view().substr(1), "\"");
    case Token::kInteger: return std::to_string(t_value.bits);
    default: return std::string{tok_name(cur_tok)};
  }
}

void read_blanks() { record_blanks(layout.blank_buf); }

void read_newlines() {
  TRACE_ROUTINE();
  // Two newlines followed by four blanks leave a count of 2 and those four blanks as the
  // indentation.
  for (layout.nl_count = 0; sys_accept('\n'); ++layout.nl_count) {
    bump_line();
    if (is_blank(ch)) record_blanks(layout.indent_buf);
  }
}

int take_newlines() { return std::exchange(layout.nl_count, 0); }

std::string take_blanks() {
  std::string blanks{layout.blank_buf.view()};
  layout.blank_buf.clear();
  return blanks;
}
