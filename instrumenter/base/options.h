// The options of a run. Only the driver sets them, and only before the input is read.
#pragma once

#include <string>
#include <vector>

struct Options {
  bool include_line = false;            // -i
  bool allow_nesting = false;           // -n
  bool usr_output = false;              // -o
  bool tick_style = false;              // -t
  bool line_comments = true;            // cleared by -x
  std::vector<std::string> path_table;  // -s and INCLUDE; each ends in the path separator
};

inline Options options;
