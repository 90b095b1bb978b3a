// vrins writes a copy of a C source file with the kit's tracing macros in every function.
// This is its command line, and the order of a run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/markers.h"
#include "base/memory.h"
#include "base/options.h"
#include "base/tracing.h"
#include "insertion/synonyms.h"
#include "io/abort.h"
#include "io/diagnostics.h"
#include "io/hold.h"
#include "io/input.h"
#include "io/output.h"
#include "parser/declarations.h"
#include "platform/command_line.h"
#include "preprocessor/macro_table.h"
#include "preprocessor/token_stream.h"

namespace {

constexpr const char* kBanner = "VRINS v1.7: June 15, 1991" IF_TRACING("---debug version---");

constexpr const char* kUsage = "usage: vrins in out [options]" IF_TRACING(" ++/--routine") R"(

-d id=value  #define id value
-f <file>    use synonym file
-i           insert include "vr.h" at start of file
-n           allow nested comments
-o           use usr output routines instead of printf
-s <path>    set search path for #include's
-t           insert tick-style macros
-u id        #undef id
-x           do not allow single-line comments
-?           print the version number and exit
)";

// Paths from -s and from INCLUDE share this limit, because they go into the same table.
constexpr std::size_t kMaxPaths = 40;

void open_input(const char* name) {
  if (sysopen(name)) return;
  std::printf("Can not open %s\n", name);
  sys_abort();
}

// The text before the first separator, which is taken off `text` together with the separator.
std::string_view take_until(char separator, std::string_view& text) {
  const std::string_view head = text.substr(0, text.find(separator));
  // Clamped, because removing more than the size is undefined: for "ab" without a separator the
  // head is 2 long, and 3 would be removed.
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

// The first "=" splits the two: "A=B=C" defines A as "B=C", and a bare "A" gets an empty text.
void define_macro(std::string_view definition) {
  const std::string_view name = take_until('=', definition);
  mst_enter(name, unmarked(definition));
}

// The synonym file goes through the same input routines as the source, so it is closed before the
// source is opened.
void read_synonyms(const char* name) {
  open_input(name);
  synonym();
  sysiclose();
}

void add_path(std::string_view path, const char* complaint_if_full) {
  // Tested before the append, so the 40th path still fits and the 41st is refused.
  if (options.path_table.size() == kMaxPaths) quit("%s\n", complaint_if_full);
  options.path_table.push_back(str_mcat(path, kPathSeparator));
}

// Runs after the whole command line has been read, so these paths follow those of -s in the table.
void add_default_paths() {
  const char* variable = std::getenv("INCLUDE");
  if (variable == nullptr) return;
  std::string_view paths = variable;
  // Stops when nothing is left, so a ";" at the end adds no path: "a;b;" gives a and b.
  do {
    const std::string path{take_until(';', paths)};
    TRACEP("main", printf("default path: %s\n", path.c_str()));
    add_path(path, "too many default path names.");
  } while (!paths.empty());
}

// Options act in the order in which they stand.
void take_argument(CommandLine& line) {
  // clang-format off
  if      (line.is("-d")) define_macro(line.take_value("Trailing -d"));
  else if (line.is("-f")) read_synonyms(line.take_value("Trailing -f"));
  else if (line.is("-i")) options.include_line = true;
  else if (line.is("-n")) options.allow_nesting = true;
  else if (line.is("-o")) options.usr_output = true;
  else if (line.is("-s")) add_path(line.take_value("Trailing -s."), "too many path names.");
  else if (line.is("-t")) options.tick_style = true;
  else if (line.is("-u")) mst_unarg(line.take_value("Trailing -u."));
  else if (line.is("-x")) options.line_comments = false;
  else                    line.take_file_name();
  // clang-format on
}

void instrument(const char* input, const char* output) {
  // Must come before syscreat, which would overwrite the source before it is read. Names that
  // differ can still mean one file, hence the second test.
  if (std::string_view{input} == output || is_same_file(input, output)) {
    fatal("Can not copy input file to output file");
  }
  add_default_paths();
  if (!syscreat(output)) quit("Can not open %s\n", output);
  open_input(input);
  mst_predefine();
  // Written before the parser asks for its first token, so that it stands ahead of the source's
  // own text.
  if (options.include_line) syssput(kHeaderLine);
  begin_line();
  program();
  // Text still held has to go out before the run is ended.
  syshflush();
  sysend();
}

}  // namespace

int main(int argc, char** argv) {
  VR_INIT();
  VR_PARSE(argc, argv, "++", "--");
  TRACE_ROUTINE();
  sys_catch();
  CommandLine line{argc, argv, kBanner, kUsage};
  while (line.next()) take_argument(line);
  line.require_input_and_output();
  instrument(line.first_file(), line.second_file());
  TRACE("m_stat", m_stat());
  TRACE("dump", VR_DUMP());
  return EXIT_SUCCESS;
}
