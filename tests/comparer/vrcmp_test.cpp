/*
 * Runs vrcmp on pairs of small files and compares the whole report and the exit status with what
 * the table gives. Each row is written out as in1 and in2 in a Sandbox of its own, so no file is
 * left over from the row before. The second test covers the command line and files that fail to
 * open, read or take output; it shares one Sandbox, because its commands need nothing but the file
 * a.
 */
#include "tests/support/commands.h"

namespace {

struct Case {
  const char* name;
  // A std::string, since one row holds a NUL that would end a C string: "a\0x\nb\n"s keeps all six
  // bytes.
  std::string in1;
  std::string in2;
  const char* options;
  std::string report;
  // Differences between the files leave the status at 0, so only the row in which the tool gives
  // up sets it.
  int status = 0;
};

TEST(Comparison, Reports) {
  const std::string tail = numbered("t@\n", 30);
  // With its newline each line takes 348 bytes, and forty of them pass, while the last row fails
  // with twenty lines of 349. A single line of 5000 bytes passes too, so the limit is on the lines
  // held together, not on one line or a whole file.
  const std::string widest = repeat(repeat("x", 347) + "\n", 40);
  const std::initializer_list<Case> cases = {
      {"equal", tail, tail, "-s", ""},
      {"inserted", "a\nM\n\nb\n", "a\nb\n", "-s", "----- 2 inserted lines\n  2    : M\n"},
      {"inserted, -b", "a\nM\n\nb\n", "a\nb\n", "-b", "  2    : M\n  3    : \n"},
      {"changed", "M\na\nR\nb\n", "a\nr\nb\n", "-s",
       "----- 1 inserted lines\n  1    : M\n----- 1 changed lines\n  3   2: R\n"},
      {"changed, -v", "a\nR\nb", "a\nr\nb", "-v", "  1   1: a\n  2   2* R\n  3   3: b"},
      {"changed, opposite a blank line", "R\na\n\nb\n", "\na\nr\nb\n", "",
       "  1   1: R\n  3   3: \n"},
      {"inserted, -v", "a\nM\n\nb\n", "a\nb\n", "-v",
       "  1   1: a\n  2    : M\n  3    : \n  4   2: b\n"},
      {"back inserted, several", "a\nb\n", "a\nx\ny\nb\n", "-s",
       "----- 2 back inserted lines\n      2: x\n      3: y\n"},
      {"back inserted", "a\nb\n", "a\nx\nb\n", "-s", "----- 1 back inserted lines\n      2: x\n"},
      {"blank lines only", "a\n \n\nb\n", "a\n\t\nb\n\n", "", ""},
      {"a blank line is no agreement", "M\n\nN\n\na\n", "\na\n", "-s",
       "----- 3 inserted lines\n  1    : M\n  3    : N\n"},
      {"unless it ends both files", "R\n\n", "r\n\n", "", "  1   1: R\n"},
      {"a failure shows both lines", "a\nx\n", "a\ny\n", "-s",
       "----- failure advance\n  2    : x\n      2: y\n"},
      {"the far end of the window", repeat("\n", 19) + tail, tail, "-s",
       "----- 19 inserted lines\n"},
      {"a short rest", "", repeat("\n", 8) + "z\n", "", "      9: z\n"},
      {"a long rest", "a\n" + repeat("z\n", 10), "a\n", "", "\nFile in2 ends before file in1\n"},
      {"a long rest of in2", "a\n", "a\n" + repeat("z\n", 10), "",
       "\nFile in1 ends before file in2\n"},
      {"bytes after a NUL", "a\0x\nb\n"s, "a\0y\nb\n"s, "", "  1   1: a\0x\n"s},
      {"a long line", repeat("x", 5000) + "\n", repeat("x", 5000) + "\n", "", ""},
      {"a full window", widest, widest, "", ""},
      {"an overfull window", repeat(repeat("x", 348) + "\n", 20), "", "",
       "not enough room in window!!\n", 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Sandbox box;
    box.write("in1", row.in1);
    box.write("in2", row.in2);
    // The options go between the two names, which also shows that a file argument may follow them.
    check(box, {{"vrcmp in1 "s + row.options + " in2", row.status, row.report}});
  }
}

TEST(Driver, CommandLine) {
  const Sandbox box;
  box.write("a", "a\n");
  EXPECT_THAT(box.run("vrcmp").out,
              StartsWith("VRCMP v1.7: June 15, 1991\n"
                         "usage: VRCMP in1(with macros) in2(without) [options]\n\n-b    Report "
                         "inserted blank lines.\n"));
  // /proc/self/mem can be opened but not read from its start, and /dev/full refuses every write,
  // so these rows reach the failures that come after a successful open.
  check(box, {
                 {"vrcmp a -s", 1, "Missing in2 file argument.\n"},
                 {"vrcmp a a b", 1, "Extra file argument: b\n"},
                 {"vrcmp a none", 1, "Can not open none\n"},
                 {"vrcmp . a", 1, "Can not open .\n"},
                 {"vrcmp a /proc/self/mem", 1, "Can not read /proc/self/mem\n"},
                 {"vrcmp a a >/dev/full", 1, ""},
             });
}

}  // namespace
