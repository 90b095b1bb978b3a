// The lines of the report. Each shows a line's numbers in the two files, and then its text.
#pragma once

#include <string_view>

#include "window.h"

struct Options {
  bool show_blank = false;   // -b
  bool show_status = false;  // -s
  bool list_all = false;     // -v
};

/// The two files that are compared, and what is to be reported about them.
struct Comparison {
  line_window in1;  // with the macros
  line_window in2;  // without
  Options options;
};

enum class Side { kIn1 = 1, kIn2 = 2 };

bool is_blank_line(std::string_view line);

/// The first lines of the two windows are equal.
void print_match(const Comparison& files);

/// The held lines at that index differ.
void print_change(const Comparison& files, int index);

/// The held line at that index is in one file only.
void print_insert(const Comparison& files, Side side, int index);
