// vrstrip writes a copy of a C source file without the kit's tracing macros.
// This is its command line, and the order of a run.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

#include "files.h"
#include "names.h"
#include "options.h"
#include "platform/command_line.h"
#include "scanner.h"
#include "vr.h"

namespace {

constexpr const char* kBanner = "VRSTRIP v1.7: June 15, 1991";

constexpr const char* kUsage = R"(
-d   retain VR_DISABLE macros
-f <file>   rename macros using a synonym file
-i   remove #include "vr.h" lines
-n   disallow nested comments
-r   retain VR_NAME macros
-t   allow trigraph translation
-?   print version number and exit
)";

void out_of_memory() {
  std::puts("sorry, out of memory");
  sysabort();
}

void open_input(const char* name) {
  if (sysopen(name)) return;
  check_abort();  // the key also ends an open that is waiting
  std::printf("Can not open %s\n", name);
  sysabort();
}

void read_synonyms(const char* name) {
  open_input(name);
  synonym(name);
  sysiclose();
}

// Options act in the order in which they stand.
void take_argument(CommandLine& line) {
  // clang-format off
  if      (line.is("-d")) options.retain_disable = true;
  else if (line.is("-f")) read_synonyms(line.take_value("Trailing -f"));
  else if (line.is("-i")) options.drop_include = true;
  else if (line.is("-n")) options.nested_comments = false;
  else if (line.is("-r")) options.retain_name = true;
  else if (line.is("-t")) options.trigraphs = true;
  else                    line.take_file_name();
  // clang-format on
}

void strip(const char* input, const char* output) {
  if (std::string_view{input} == output) quit("Can not copy input file to output file.");
  if (!syscreat(output)) {
    quit(errno == EEXIST ? "Output file: %s exists...\n" : "Can not open %s\n", output);
  }
  open_input(input);
  delete_macros();
  check_abort();
  sysoclose();
}

void run(int argc, char** argv) {
  check_abort();
  TICKB("main");
  CommandLine line{argc, argv, kBanner, kUsage};
  while (line.next()) take_argument(line);
  line.require_input_and_output();
  strip(line.first_file(), line.second_file());
  TRACE("dump", VR_DUMP());
  RETURN_VOID("main");
}

}  // namespace

int main(int argc, char** argv) {
  catch_interrupt();
  std::set_new_handler(out_of_memory);
  VR_INIT();
  VR_PARSE(argc, argv, "++", "--");
  run(argc, argv);
  return EXIT_SUCCESS;
}
