// vrcmp reports how a C source file with the kit's tracing macros differs from the file without
// them. This is its command line, and the order of a run.
#include <cstdio>
#include <cstdlib>

#include "comparison.h"
#include "platform/command_line.h"
#include "vr.h"

namespace {

constexpr const char* kBanner = "VRCMP v1.7: June 15, 1991";

constexpr const char* kUsage =
    "usage: VRCMP in1(with macros) in2(without) [options]" IF_TRACING(" ++/--tracepoint") R"(

-b    Report inserted blank lines.
-s    Report detailed status of comparison.
-v    List all lines of in1 file.
-?    Print version number and exit.
)";

void take_argument(CommandLine& line, Options& options) {
  // clang-format off
  if      (line.is("-b")) options.show_blank = true;
  else if (line.is("-s")) options.show_status = true;
  else if (line.is("-v")) options.list_all = true;
  else                    line.take_file_name();
  // clang-format on
}

void run(int argc, char** argv) {
  TRACEPB("main", printf("(%d, %p)\n", argc, static_cast<void*>(argv)));
  CommandLine line{argc, argv, kBanner, kUsage};
  Options options;
  while (line.next()) take_argument(line, options);
  if (line.first_file() == nullptr) quit("Missing in1, in2 file arguments.\n");
  if (line.second_file() == nullptr) quit("Missing in2 file argument.\n");

  Comparison files{line_window{line.first_file()}, line_window{line.second_file()}, options};
  vrcmp(files);
  TRACE("dump", VR_DUMP());
  RETURN_VOID("main");
}

}  // namespace

int main(int argc, char** argv) {
  VR_INIT();
  VR_PARSE(argc, argv, "++", "--");
  run(argc, argv);
  // A report that was lost must not pass for one that found no difference.
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
