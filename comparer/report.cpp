/*
 * Formats the lines that the comparison reports, reading both windows without moving them. The
 * caller must print before it advances, since an index counts from the first held line. Blank
 * insertions and changes from blank to blank are left out unless -b or -v is given.
 */
#include "report.h"

#include <cstdio>

#include "platform/ascii.h"
#include "vr.h"

namespace {

bool shows_blank_lines(const Options& options) { return options.show_blank || options.list_all; }

// A line may hold any byte, NUL included.
void print_text(std::string_view line) { std::fwrite(line.data(), 1, line.size(), stdout); }

void print_pair(const Comparison& files, int index, char mark) {
  std::printf("%3ld %3ld%c ", files.in1.number(index), files.in2.number(index), mark);
  print_text(files.in1.line(index));
}

}  // namespace

bool is_blank_line(std::string_view line) {
  return line.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

void print_match(const Comparison& files) {
  TICKB("print_match");
  if (!files.options.list_all) RETURN_VOID("print_match");
  print_pair(files, 0, ':');
  TICKX("print_match");
}

void print_change(const Comparison& files, int index) {
  TRACEPB("print_change", printf("(%d)\n", index));
  const bool both_blank =
      is_blank_line(files.in1.line(index)) && is_blank_line(files.in2.line(index));
  if (both_blank && !shows_blank_lines(files.options)) RETURN_VOID("print_change");
  // With -v, matches are listed with ':' too, so a change needs a mark of its own.
  print_pair(files, index, files.options.list_all ? '*' : ':');
  TICKX("print_change");
}

void print_insert(const Comparison& files, Side side, int index) {
  TRACEPB("print_insert", printf("(%d, %d)\n", static_cast<int>(side), index));
  const line_window& window = side == Side::kIn1 ? files.in1 : files.in2;
  if (is_blank_line(window.line(index)) && !shows_blank_lines(files.options)) {
    RETURN_VOID("print_insert");
  }
  // Either format fills nine columns for numbers below 1000, just as print_pair does, so the texts
  // line up.
  std::printf(side == Side::kIn1 ? "%3ld    : " : "    %3ld: ", window.number(index));
  print_text(window.line(index));
  TICKX("print_insert");
}
