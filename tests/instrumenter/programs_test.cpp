// Programs that are awkward in every way known to be valid, taken the whole way.
#include "tests/support/round_trip.h"

namespace {

class Programs : public ::testing::TestWithParam<const char*> {};

TEST_P(Programs, DoWhatTheyDidAndComeBack) {
  const Sandbox box;
  box.must_run("cp \"$SOURCE/tests/instrumenter/programs/"s + GetParam() + "\" prog.c");
  // The three option sets share one sandbox and one prog.c, and none of them may bring up a
  // diagnostic.
  for (const char* options : {"", "-o", "-t"}) {
    SCOPED_TRACE(options);
    EXPECT_EQ(expect_round_trip(box, {.vrins_options = options}), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Awkward, Programs,
                         ::testing::Values("control.c", "declarations.c", "layout.c"));

TEST(Trace, ShowsEachTypesValue) {
  const Sandbox box;
  box.must_run(
      "cp \"$SOURCE/tests/instrumenter/programs/declarations.c\" prog.c; vrins prog.c traced.c -i");
  box.build("traced", "-w");
  const std::string trace = box.run("./traced '++*'").out;
  for (const char* line :
       {"\nwide: (-1)\n", "\nwide: returns (unsigned) 4294967295\n", "\nexact: (1)\n",
        "\nimplicit: (a, 2, 3.5)\n", "\nchooser: (1)\n", "\nmain: returns 3\n"}) {
    // The newlines around each entry make it match a whole line, so extra text on either side
    // fails. The final 3 is what main gets from add(2, 1).
    EXPECT_THAT(trace, HasSubstr(line));
  }
}

}  // namespace
