// The library's behaviour, through small C programs that are compiled against it.
#include <limits>
#include <sstream>

#include "tests/support/sandbox.h"

namespace {

// Leaves main open, for run_main to add the statements and close it. even and odd call each other
// down to even(0), which naps, so n must be even: an odd n ends in odd(0) and never reaches nap.
// even(6, ms) enters even 4 times, odd 3 times and nap once.
constexpr std::string_view kPrelude = R"(
#include "vr.h"
#include <errno.h>
#include <float.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>
#include <wchar.h>
static void f(void) { TICKB("f"); TICKX("f"); }
static void fa(void) { TICKB("fa"); TICKX("fa"); }
static void g(void) { TICKB("g"); f(); TICKX("g"); }
static void nap(int ms) { TICKB("nap"); usleep(ms * 1000); TICKX("nap"); }
static int odd(int, int);
static int even(int n, int ms) {
  TICKB("even");
  if (n == 0) { nap(ms); RETURN_INT("even", 1); }
  RETURN_INT("even", odd(n - 1, ms));
}
static int odd(int n, int ms) { TICKB("odd"); RETURN_INT("odd", n != 0 && even(n - 1, ms)); }
static char names[501][8];
static void make(int count) {
  int i;
  for (i = 0; i < count; i++) { sprintf(names[i], "n%d", i); vr_stat_byname(names[i]); }
}
int main(int argc, char **argv) {
  VR_INIT();
  VR_PARSE(argc, argv, "++", "--");
)";

// Runs a program whose main holds the statements. The library's banner is taken off its output.
Result run_main(const std::string& statements, const std::string& arguments = "",
                const std::string& library = "-lvr") {
  // Each run has a directory of its own, so cases can't see each other's files.
  const Sandbox box;
  box.write("prog.c", std::string{kPrelude} + statements + "\nreturn 0; }\n");
  box.build("prog", "-w", library);
  // The shell reads the arguments, so a case must quote its wildcards, and may add a pipe as in
  // "++f | cat".
  Result result = box.run("./prog " + arguments);
  // Holds for failing cases too: the library's complaints are expected on standard output.
  EXPECT_EQ(result.err, "");
  result.out = without_addresses(after_banner(result.out));
  return result;
}

// The expected text has no banner line and shows addresses as ADDRESS. Without arguments the field
// must be "", not null, because it is converted to a std::string.
struct Case {
  const char* name;
  std::string statements;
  const char* arguments;
  std::string out;
  int status = 0;
};

void check(std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Result result = run_main(row.statements, row.arguments);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(result.status, row.status);
  }
}

// How counts and patterns combine. With ++3f, two calls of f make four events; the first three are
// muted and only the last "f: exits" shows. With '++*' and '--f?', fa is off but f stays on, since
// ? needs a character. In the skip case the first call of f uses up its count of 2 although the
// skip is in force, so the second call prints both lines. The huge count is 2 to the power 64:
// wrapped round to 0 in 64 bits, it would let f print.
TEST(Control, Arguments) {
  // Several cases watch stdio. Into a pipe, output left in the buffer at fork would be written by
  // both processes. setvbuf must come before other operations on the stream, and _exit doesn't
  // flush, so "1" appears only if line buffering took effect. wprintf fails once the stream is
  // byte-oriented. The constant vector may lie in read-only memory, where a needless write would
  // crash.
  check({
      {"are taken out", R"(printf("%d %s %s %p\n", argc, argv[1], argv[2], argv[3]); g();)",
       "++f x --g y", "Enabling trace of f\nDisabling trace of g\n3 x y (nil)\nf:\nf: exits\n"},
      {"the newest pattern wins", "f(); fa(); g();", "'++*' '--f?'",
       "Enabling trace of *\nDisabling trace of f?\nf:\nf: exits\ng:\nf:\nf: exits\ng: exits\n"},
      {"a pattern acts on known names", R"(f(); VR_ON("f*x"); f();)", "",
       "Enabling trace of f*x\nf:\nf: exits\n"},
      {"disable count", "f(); f();", "++3f", "Enabling trace of 3f\nf: exits\n"},
      {"a known name keeps its count", "f();", "++f ++3f",
       "Enabling trace of f\nEnabling trace of 3f\nf:\nf: exits\n"},
      {"a skip lowers the disable count too", "g(); f();", "--2 ++2f",
       "Disabling trace of 2\nEnabling trace of 2f\nf:\nf: exits\n"},
      {"a huge count saturates", "f();", "++18446744073709551616f",
       "Enabling trace of 18446744073709551616f\n"},
      {"counts that mean nothing", "f();", "--3g '++2f*'",
       "Disabling trace of 3g\ndisable count ignored after off prefix\n"
       "Enabling trace of 2f*\ndisable count ignored in wildcard\nf:\nf: exits\n"},
      {"all off and on", R"(f(); VR_ON("trace"); f();)", "++f --trace",
       "Enabling trace of f\nDisabling ALL tracing...\nEnabling ALL tracing...\nf:\nf: exits\n"},
      {"a fork does not repeat their lines", "fork();", "++f | cat", "Enabling trace of f\n"},
      {"a vector without them is not written",
       R"(static char *const v[] = {"p", "a", 0, "b"}; int c = 3;
          VR_PARSE(c, v, "++", "--"); VR_PARSE(c, 0, "++", "--"); printf("%d %s", c, v[3]);)",
       "", "3 b"},
      {"the buffering is still to choose",
       R"(setvbuf(stdout, 0, _IOLBF, 0); printf("%d\n", 1); _exit(0);)", "--f",
       "Disabling trace of f\n1\n"},
      {"and so is the orientation", R"(wprintf(L"wide");)", "--f", "Disabling trace of f\nwide"},
      {"earlier output comes first", R"(printf("a"); VR_INIT();)", "",
       "aVantrel support routines version 1.7\n"},
      {"a lone prefix", "", "--", "Lone '--'\n", 1},
      {"a bad name", "", "++ab-c",
       "Enabling trace of ab-c\nvr_check: TRACE_ON: bad character: - in ab-c @ ADDRESS\n", 1},
  });
}

// Names may have 30 characters and the table holds 500 records. make(500) run twice still fits, as
// a known name takes no second record, but one wildcard and 500 names make 501 and overflow. After
// a second VR_INIT, switching on f no longer reaches the f that ran before, so it prints nothing.
TEST(Table, Limits) {
  const std::string thirty = repeat("a", 30);
  check({
      {"30 characters", "TICK(\"" + thirty + "\");", "", ""},
      {"31 characters", "STATB(\"" + thirty + "b\");", "",
       "vr_check: STATB: run on argument: " + thirty + "b @ ADDRESS\n", 1},
      {"an empty name", R"(TICK("");)", "", "vr_check: TICK: null string @ ADDRESS\n", 1},
      {"a null name", "TICK(0);", "", "vr_check: TICK: null string @ (nil)\n", 1},
      {"500 records", "make(500); make(500);", "", ""},
      {"patterns count too", "make(500);", "'--x*'",
       "Disabling trace of x*\nvr_new: trace table overflow\n", 1},
      {"a second start forgets the names", R"(f(); VR_INIT(); VR_ON("f"); f();)", "",
       "Vantrel support routines version 1.7\nEnabling trace of f\n"},
      {"another header", R"(vr_init("1.6");)", "",
       "Vantrel support routines version 1.7\n"
       "vr_init: Header version 1.6 does not match version of support routines.\n",
       1},
  });
}

TEST(CallStack, ChecksEveryExit) {
  // The names on the stack follow this text, newest first.
  const std::string mismatch =
      "vr_ret: Entry/Exit mismatch at exit point a\n"
      "Check for missing or misnamed exit macros.\nDump of call stack: \n\n";
  // An entry gets a dot for each level beyond the second: main and a are levels 1 and 2, so g has
  // one dot and f two. even(150, 0) makes 151 entries, nap is the 152nd, and so has 150 dots.
  // Underflow only warns and the program goes on, whereas a mismatch ends it with status 1.
  check({
      {"dots from depth three", R"(STATB("main"); STATB("a"); g(); TICK("t");)", "'++*'",
       "Enabling trace of *\n.g:\n..f:\n..f: exits\n.g: exits\nt:\n"},
      {"equal text is enough", R"(char name[] = "a"; STATB("a"); STATX(name);)", "", ""},
      {"underflow", R"(TICKX("a"); puts("on");)", "",
       "Vantrel call stack underflow at exit point a\non\n"},
      {"mismatch", R"(STATB("a"); STATB("b"); TICKX("a");)", "", mismatch + "b\na\n\n", 1},
      {"5000 deep", R"(printf("%d\n", even(5000, 0)); STATB("a"); STATX("a");)", "", "1\n"},
      {"traced beyond the frames", "even(150, 0);", "++nap",
       "Enabling trace of nap\n" + repeat(".", 150) + "nap:\n" + repeat(".", 150) + "nap: exits\n"},
      {"mismatch beyond the frames",
       R"(int i; for (i = 0; i < 101; i++) STATB("a"); STATB("b"); STATX("a");)", "",
       mismatch + "b\n" + repeat("a\n", 101) + "\n", 1},
  });
}

TEST(Output, Routines) {
  // A width smaller than the text, or a negative one, pads nothing and cuts nothing. DBL_MAX has
  // 309 digits before the point. Writes to /dev/full fail and set errno, and the unbuffered stream
  // makes them happen at once, so status 42 shows that the library put errno back.
  check({
      {"numbers",
       "vr_lout(20); vr_csout(); vr_ulout(2000); vr_uiout(1000); vr_iout(-5); vr_pout(0); "
       "vr_bout(0);",
       "", "(long) 20, (unsigned long) 2000(unsigned) 1000-5(pointer) (nil)FALSE"},
      {"strings",
       R"(vr_sout(0); vr_sout_right(4, "ab"); vr_sout_right(-4, "cd"); vr_sout_right(1, "ef");)",
       "", "(null)  abcdef"},
      {"the longest number", "vr_fout(DBL_MAX);", "",
       std::to_string(std::numeric_limits<double>::max())},
      {"errno survives a failed write",
       R"(fflush(stdout); freopen("/dev/full", "w", stdout); setbuf(stdout, 0);
          errno = 42; VR_ON("*"); g(); VR_DUMP(); return errno;)",
       "", "", 42},
  });
}

TEST(Report, Layout) {
  // STAT pushes nothing on the call stack, so no time is credited and the time columns are 0 on a
  // machine of any speed. Three names with one tick each get 33%, and the total adds these up to
  // 99%.
  const std::string statements = R"(STAT("b"); STAT("a_name_longer_than_its_column"); STAT("c");
      TICKN("uncounted"); VR_DUMP(); VR_CLEAR(); STAT("c"); VR_DUMP();)";
  // idle never runs but is listed because it is on. After VR_CLEAR, b and the long name have no
  // ticks and are off, so their rows go. Wildcards survive the clear and are listed newest first.
  const std::string arguments = "++idle '--x*' '++y?'";
  const std::string wildcards = R"(TIME_ADJUST is 0

           Wildcards  tracing

                  y?       ON
                  x*      OFF
)";
  EXPECT_THAT(run_main(statements, arguments).out, EndsWith(R"(

Report of statistics:

         tracepoints        ticks           times1         times2     tracing

a_name_longer_than_its_column        1 =  33%        0 =   0%        0 =   0%      OFF
                   b        1 =  33%        0 =   0%        0 =   0%      OFF
                   c        1 =  33%        0 =   0%        0 =   0%      OFF
                idle        0 =   0%        0 =   0%        0 =   0%       ON
             TOTALS:        3    99%        0     0%        0     0%

)" + wildcards + R"(

Report of statistics:

         tracepoints        ticks           times1         times2     tracing

                   c        1 = 100%        0 =   0%        0 =   0%      OFF
                idle        0 =   0%        0 =   0%        0 =   0%       ON
             TOTALS:        1   100%        0     0%        0     0%

)" + wildcards));
  EXPECT_THAT(run_main(statements, arguments, "-lvr-notime").out, EndsWith(R"(
         tracepoints        ticks     tracing

                   c        1 = 100%      OFF
                idle        0 =   0%       ON
             TOTALS:        1   100%

)" + wildcards));
}

// A field that the parser doesn't reach keeps -1, so it can't pass for a measured 0.
struct Row {
  long ticks = -1;
  long times1 = -1;
  long times2 = -1;
};

// Reads the first row with this name, so for a later report the caller must cut off the earlier
// ones. The spaces on both sides keep "Enabling trace of slow" from matching, as a newline follows
// the name there. A missing row makes substr throw.
Row row_of(const std::string& report, const std::string& name) {
  Row row;
  std::istringstream line{report.substr(report.find(' ' + name + ' '))};
  std::string word;
  line >> word >> row.ticks >> word >> word >> row.times1 >> word >> word >> row.times2;
  return row;
}

// The program measures the nap itself, so a busy machine can't make the test fail.
TEST(Timing, SharesOutTheTimeOnceAtAnyDepth) {
  constexpr long kGranularity = 30;  // on a busy machine the coarse clock may lag by several steps
  // One depth is small; the other goes well past the 150 that CallStack calls beyond the frames.
  for (const int depth : {6, 300}) {
    SCOPED_TRACE(depth);
    // Prints the elapsed milliseconds just before the report, so that std::stol can read them from
    // the front of the output.
    const std::string report = run_main(R"(
        struct timespec from, to;
        clock_gettime(CLOCK_MONOTONIC, &from);
        STATB("main"); even()" + std::to_string(depth) +
                                        R"(, 200); STATX("main");
        clock_gettime(CLOCK_MONOTONIC, &to);
        printf("%ld", (to.tv_sec - from.tv_sec) * 1000 + (to.tv_nsec - from.tv_nsec) / 1000000);
        VR_DUMP();)")
                                   .out;
    const Row nap = row_of(report, "nap");
    const Row whole = row_of(report, "main");
    EXPECT_GE(nap.times1, 200 - kGranularity);
    // Time must count once however often a name is on the stack. At depth 300, 151 open calls of
    // even surround one nap, and 200 ms for each would make about 30 seconds.
    EXPECT_LE(whole.times2, std::stol(report) + kGranularity);
    EXPECT_EQ(row_of(report, "odd").ticks, depth / 2);
    for (const char* name : {"even", "odd", "nap"}) {
      EXPECT_GE(row_of(report, name).times2, nap.times1) << name;
      EXPECT_LE(row_of(report, name).times2, whole.times2) << name;
    }
  }
}

TEST(Timing, AReportHasTheTimeSinceTheLastEventOnce) {
  // VR_ON keeps slow in the last report, since after VR_CLEAR a name without ticks is listed only
  // while it is on.
  const std::string out = run_main(R"(
      STATB("main"); STATB("slow"); usleep(300000);
      VR_DUMP(); VR_DUMP(); usleep(300000); VR_CLEAR(); VR_ON("slow"); VR_DUMP();)")
                              .out;
  const std::size_t second = out.find("Report", out.find("TOTALS"));
  const Row slow = row_of(out, "slow");
  EXPECT_GE(slow.times1, 250);
  EXPECT_GE(row_of(out, "main").times2, slow.times1);
  // Both dumps follow a single sleep; crediting it again would add about 300 ms.
  EXPECT_LT(row_of(out.substr(second), "slow").times1, slow.times1 + 250);
  // The second sleep came before VR_CLEAR, so it must be gone.
  EXPECT_LT(row_of(out.substr(out.rfind("Report")), "slow").times1, 250);
}

// The 400 ms end at a STAT, which has no place on the stack, so neither main nor event receives
// them.
TEST(Timing, AnEventThatDoesNotPushCreditsNobody) {
  const std::string report =
      run_main(R"(STATB("main"); usleep(400000); STAT("event"); STATX("main"); VR_DUMP();)").out;
  EXPECT_LT(row_of(report, "main").times1, 200);
  EXPECT_EQ(row_of(report, "event").times1, 0);
}

}  // namespace
