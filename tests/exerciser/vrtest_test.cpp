/*
 * Runs two builds of the exerciser and checks what they print, with addresses replaced by a fixed
 * word so that one run can be compared with another. The tests go through run, which itself
 * expects status 1, an empty standard error and the complaint about a bad tracepoint name as the
 * last line.
 */
#include "tests/support/sandbox.h"

namespace {

constexpr const char* kLastLine =
    "vr_check: TICK: bad character: ! in BAD_TRACEPOINT_NAME! @ ADDRESS\n";

std::string run(const std::string& command) {
  const Result result = Sandbox{}.run(command);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "");
  std::string out = without_addresses(result.out);
  EXPECT_THAT(out, EndsWith(kLastLine));
  return out;
}

TEST(Vrtest, BothBuildsPrintTheSameUpToTheReport) {
  const std::string body = R"(June 30, 1989

TRUE
should return TRUE
A
should return A
0.200000
should return 0.2
1
should return blue in {red, blue, green}
0.100000
should return 0.1
10
should return 10
(long) 20
should return 20L
(pointer) ADDRESS
should return ADDRESS
abc
should return "abc"
(unsigned) 1000
should return 1000 unsigned long
(unsigned long) 2000
should return 2000 unsigned long
Test of VRINS -o routines: (arg1, arg2)
tracepoint name should be "name_test"
Disabling trace of off_test*
Enabling trace of off_test*
off_test_on:
off_test: exits
on_off_test begins...
Enabling trace of *
f1:
f1: exits
f2:
f2: exits
g1:
g1: exits
g2:
g2: exits
Disabling trace of f*
g1:
g1: exits
g2:
g2: exits
on_off_test ends...
tracep_test: TRACEPB
tracep_test: TRACEP
tracep_test: TRACEPN1
tracep_test: TRACEPN2
tracep_test: TRACEPX
tick_test:
tick_test:
tick_test:
tick_test: exits
TRACEB
TRACE
TRACEN1
TRACEN2
TRACEX
 struct1_var: (nil)
&struct1_var: ADDRESS
dump: 

Report of statistics:
)";
  // The builds may differ only in the name before the date. The body stops at the heading of the
  // statistics, so the figures below it are not compared.
  EXPECT_THAT(after_banner(run("vrtest")), StartsWith("\nvrtest " + body));
  EXPECT_THAT(after_banner(run("vrtest-byname")), StartsWith("\nvr--1--test " + body));
}

TEST(Vrtest, TheSecondReportCountsOnlyWhatCameAfterTheFirst) {
  const std::string out = run("vrtest ++main");
  EXPECT_THAT(out, HasSubstr("main: argc: 1\n"));
  EXPECT_THAT(out, HasSubstr("TOTALS:       35 "));
  // The last report is cut out first, as the total of 35 may stand in an earlier one. One call at
  // 33% fits a total of three, so the counts began again.
  EXPECT_THAT(out.substr(out.rfind("Report")), HasSubstr("time2_test        1 =  33%"));
}

TEST(Vrtest, WithAllTracingOffThereIsNoReport) {
  // The closing complaint is still expected here, by run: switching the tracing off does not
  // silence it.
  EXPECT_THAT(run("vrtest --trace"), Not(HasSubstr("Report")));
}

}  // namespace
