// The tools together: on the demo's program, in their tracing builds, and once installed.
#include "tests/support/sandbox.h"

namespace {

constexpr const char* kInstrumentDemo = "cp \"$SOURCE/examples/primes.c\" a.c; vrins a.c b.c -i\n";

TEST(Demo, TheComparerListsExactlyTheMacroLines) {
  const Sandbox box;
  box.must_run(kInstrumentDemo + "vrstrip b.c c.c -i"s);
  const std::string macro_lines = box.must_run("grep -E 'vr\\.h|VR_|TRACEPB|RETURN_' b.c");
  EXPECT_EQ(std::ranges::count(macro_lines, '\n'), 10);
  EXPECT_EQ(box.must_run("vrcmp b.c a.c | sed 1d | cut -c10-"), macro_lines);
  EXPECT_EQ(after_banner(box.must_run("vrcmp c.c a.c")), "");
}

TEST(Demo, Runs) {
  const std::string out = Sandbox{}.must_run("sh \"$SOURCE/scripts/demo.sh\" '" VR_LINKER "'");
  EXPECT_THAT(out, HasSubstr("\nis_prime: (4)\n.divides: (2, 4)\n.divides: returns 1\n"));
  EXPECT_THAT(out, HasSubstr("Report of statistics"));
}

// With every tracepoint on, two of the tools write marks into their output. Those are switched off
// again, so that the result can be compared with the plain build's.
TEST(TracingBuilds, DoTheirJobWithABalancedCallStack) {
  struct Tool {
    std::string name;
    std::string files;
    std::string routine;
    std::string marks;
  };
  const Sandbox box;
  box.write(
      "a.c",
      "#define F(x) x\n#if 1\nint f(int a) { /* c */ if (a) return F(1); g(\"s\"); }\n#endif\n");
  box.must_run("vrins a.c b.c");
  for (const Tool& tool :
       {Tool{"vrins", "a.c out", "get_token", "--file_dump"},
        Tool{"vrstrip", "b.c out", "do_id", "--v"}, Tool{"vrcmp", "b.c a.c", "resynch", ""}}) {
    const auto run = [&](const std::string& program, const std::string& switches) {
      return box.must_run("rm -f out; " + program + " " + tool.files + " " + switches +
                          "; touch out");
    };
    run(tool.name, "");
    const std::string expected = box.read("out");
    for (const std::string& switches : {"'++*'"s, "'++*' " + tool.marks, "++dump"s}) {
      SCOPED_TRACE(tool.name + " " + switches);
      const std::string trace = run(tool.name + "-trace", switches);
      EXPECT_THAT(trace, HasSubstr("Report of statistics"));
      EXPECT_THAT(trace, HasSubstr(" " + tool.routine + " "));
      EXPECT_THAT(trace, Not(HasSubstr("underflow")));
      if (switches == "'++*'") {
        EXPECT_THAT(trace, HasSubstr("\nmain: "));  // without dots, when it is left
        EXPECT_THAT(trace.substr(trace.rfind("\nmain: ")),
                    ::testing::AnyOf("\nmain: exits\n", "\nmain: returns void\n"));
      } else {
        EXPECT_EQ(box.read("out"), expected);
      }
    }
  }
}

TEST(TextFiles, AreReadInEitherFormAndWrittenInTheBuildsOwn) {
  const Sandbox box;
  const std::string unix_text = repeat("int a;\n", 1000);
  const std::string dos_text = repeat("int a;\r\n", 1000) + '\32';
  box.write("unix.c", unix_text);
  box.write("dos.c", dos_text + "never read");
  for (const char* command :
       {"vrins unix.c out", "vrins dos.c out", "vrstrip unix.c out", "vrstrip dos.c out"}) {
    box.must_run("rm -f out; "s + command);
    EXPECT_EQ(box.read("out"), VR_WRITES_DOS_TEXT ? dos_text : unix_text) << command;
  }
  EXPECT_EQ(after_banner(box.must_run("vrcmp unix.c dos.c -s")), "");
}

TEST(Installation, WorksWithoutTheBuildTree) {
  const Sandbox box;
  box.must_run("cmake --install '" VR_BINARY_DIR "' --prefix prefix");
  EXPECT_THAT(box.read("prefix/share/vantrel/env.sh"), Not(HasSubstr(VR_BINARY_DIR)));
  const Result result = box.run(
      "PATH=/usr/bin:/bin; unset CPATH LIBRARY_PATH INCLUDE; . prefix/share/vantrel/env.sh\n"
      "mkdir elsewhere; cd elsewhere\n"s +
      kInstrumentDemo + VR_LINKER " b.c -lvr && ./a.out ++main 5");
  EXPECT_THAT(result.out, EndsWith("2 primes below 5\nmain: returns 0\n"));
  EXPECT_EQ(result.err, "");
}

}  // namespace
