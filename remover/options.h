// The options of a run. Only the driver sets them.
#pragma once

struct Options {
  bool retain_disable = false;  // -d
  bool drop_include = false;    // -i
  bool nested_comments = true;  // cleared by -n
  bool retain_name = false;     // -r
  bool trigraphs = false;       // -t
};

inline Options options;
