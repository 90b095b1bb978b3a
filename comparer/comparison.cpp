#include "comparison.h"

#include <cstdio>

#include "vr.h"

namespace {

// With so many lines left in one file when the other has ended, they are not listed.
constexpr int kLongRest = 10;

// Whether held line `i` of in1 and held line `j` of in2 both exist and are equal.
bool compare(const Comparison& files, int i, int j) {
  TRACEPB("compare", printf("(%d, %d)\n", i, j));
  RETURN_BOOL("compare", i < files.in1.count() && j < files.in2.count() &&
                             files.in1.line(i) == files.in2.line(j));
}

// Whether the files agree again at those lines. Blank lines prove nothing by themselves.
bool resynch(const Comparison& files, int i, int j) {
  TRACEPB("resynch", printf("(%d, %d)\n", i, j));
  if (!compare(files, i, j)) RETURN_BOOL("resynch", false);
  if (!is_blank_line(files.in1.line(i))) RETURN_BOOL("resynch", true);
  if (files.in1.is_last(i) && files.in2.is_last(j)) RETURN_BOOL("resynch", true);
  RETURN_BOOL("resynch", resynch(files, i + 1, j + 1));
}

void print_status(const Comparison& files, int count, const char* kind) {
  if (files.options.show_status) std::printf("----- %d %s lines\n", count, kind);
}

void advance_both(Comparison& files) {
  files.in1.advance();
  files.in2.advance();
}

void pass_changed(Comparison& files, int count) {
  print_status(files, count, "changed");
  for (int index = 0; index < count; ++index) print_change(files, index);
  for (int index = 0; index < count; ++index) advance_both(files);
}

void pass_inserted(Comparison& files, Side side, int count) {
  print_status(files, count, side == Side::kIn1 ? "inserted" : "back inserted");
  for (int index = 0; index < count; ++index) print_insert(files, side, index);
  line_window& window = side == Side::kIn1 ? files.in1 : files.in2;
  for (int index = 0; index < count; ++index) window.advance();
}

// Reports the first lines, which differ, and moves past them.
void pass_difference(Comparison& files) {
  for (int i = 1; i < line_window::kLines; ++i) {
    if (resynch(files, i, i) && !compare(files, i, i + 1)) return pass_changed(files, i);
    if (resynch(files, i, 0)) return pass_inserted(files, Side::kIn1, i);
  }
  for (int j = 1; j < line_window::kLines; ++j) {
    if (resynch(files, 0, j)) return pass_inserted(files, Side::kIn2, j);
  }
  if (files.options.show_status) std::puts("----- failure advance");
  if (files.in1.count() > 0) print_insert(files, Side::kIn1, 0);
  if (files.in2.count() > 0) print_insert(files, Side::kIn2, 0);
  advance_both(files);
}

// Says so if one file has ended long before the other.
bool ends_early(const line_window& shorter, const line_window& longer) {
  if (shorter.count() > 0 || longer.count() < kLongRest) return false;
  std::printf("\nFile %s ends before file %s\n", shorter.name(), longer.name());
  return true;
}

}  // namespace

void vrcmp(Comparison& files) {
  TICKB("vrcmp");
  for (int line = 0; line < line_window::kLines; ++line) {
    files.in1.insert();
    files.in2.insert();
  }
  while (files.in1.count() > 0 || files.in2.count() > 0) {
    if (ends_early(files.in1, files.in2) || ends_early(files.in2, files.in1)) break;
    if (compare(files, 0, 0)) {
      print_match(files);
      advance_both(files);
    } else {
      pass_difference(files);
    }
  }
  RETURN_VOID("vrcmp");
}
