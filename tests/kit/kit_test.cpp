// The tools together: on the demo's program, in their tracing builds, and once installed.
#include "tests/support/sandbox.h"

namespace {

// The trailing newline lets a test append further shell commands. Afterwards a.c is the demo as it
// was and b.c the instrumented copy.
constexpr const char* kInstrumentDemo = "cp \"$SOURCE/examples/primes.c\" a.c; vrins a.c b.c -i\n";

TEST(Demo, TheComparerListsExactlyTheMacroLines) {
  const Sandbox box;
  box.must_run(kInstrumentDemo + "vrstrip b.c c.c -i"s);
  const std::string macro_lines = box.must_run("grep -E 'vr\\.h|VR_|TRACEPB|RETURN_' b.c");
  EXPECT_EQ(std::ranges::count(macro_lines, '\n'), 10);
  // `sed 1d` drops the first line and `cut` the first nine columns, which leaves the bare text of
  // the differing lines. They must equal grep's lines in content and in order.
  EXPECT_EQ(box.must_run("vrcmp b.c a.c | sed 1d | cut -c10-"), macro_lines);
  EXPECT_EQ(after_banner(box.must_run("vrcmp c.c a.c")), "");
}

TEST(Demo, Runs) {
  const std::string out = Sandbox{}.must_run("sh \"$SOURCE/scripts/demo.sh\" '" VR_LINKER "'");
  // The dot in front of `divides` shows its depth: it is called from within is_prime(4).
  EXPECT_THAT(out, HasSubstr("\nis_prime: (4)\n.divides: (2, 4)\n.divides: returns 1\n"));
  EXPECT_THAT(out, HasSubstr("Report of statistics"));
}

TEST(OldPrograms, AreTracedAndCountedAsTheyRun) {
  struct Case {
    const char* name;
    const char* source;
    const char* pattern;  // a line of the output matches it
  };
  // In the first row f() runs in a declaration's initializer, ahead of main's first statement, and
  // must still count, making 2. The total of 2 in the third row stands for main and the program's
  // strcmp; calls made by the library itself would raise it. In the last row soil() overwrites the
  // stack between the calls of f(), whose macro has lost its `static`, and f must still reach 2.
  const std::initializer_list<Case> cases = {
      {"a call before the start",
       "f() { return 1; } main(c, v) char **v; { int i = f(); f(); vr_dump(); return 0; }",
       "^ +f +2 = .* ON$"},
      {"a report after the timer has stopped",
       "void vr_dump(); f() { usleep(300000); exit(0); } main() { int i = atexit(vr_dump); f(); }",
       "^ +f +1 = +50% +[0-9]{3,} = "},
      {"string routines of its own",
       "strcmp(a, b) char *a, *b; { return *a - *b; } strlen(s) char *s; { return 1; }\n"
       "main(c, v) char **v; { strcmp(*v, *v); vr_dump(); return 0; }",
       "TOTALS: +2 "},
      {"static defined away",
       "#include \"vr.h\"\n#define static\nf() { VR_NAME(\"f\"); TICK(vr_name); }\n"
       "soil() { char a[999]; memset(a, 1, 999); }\n"
       "main() { soil(); f(); soil(); f(); soil(); vr_dump(); return 0; }",
       "^ +f +2 = "},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Sandbox box;
    box.write("a.c", row.source);
    box.must_run("vrins a.c prog.c -i");
    // The sources lean on implicit int and undeclared functions, which C89 allows, and
    // -fno-builtin keeps the compiler from treating their strcmp and strlen as the standard ones.
    box.build("prog", "-w -std=c89 -fno-builtin");
    // The output is printed before grep runs, so a failure shows the whole report, and grep's
    // status decides the command's.
    box.must_run("./prog ++f >out; cat out; grep -E '"s + row.pattern + "' out");
  }
}

TEST(OldPrograms, DoNotShowTheLibrarysUseOfTheirMalloc) {
  if (VR_IS_SANITIZED) GTEST_SKIP() << "the sanitizers bring a malloc of their own";
  const Sandbox box;
  // This malloc hands out n longs for n bytes, which keeps each block aligned: malloc(3) returns
  // heap, and a following malloc(5) returns heap + 3.
  box.write("a.c",
            "long heap[99999], used; void free(p) void *p; {}\n"
            "void *malloc(n) unsigned long n; { used += n; return heap + used - n; }\n"
            "main(c, v) char **v; { return 0; }");
  const std::string out = box.must_run("vrins a.c b.c -i; cc -w b.c -lvr; ./a.out '++*' --x");
  EXPECT_THAT(out, EndsWith("main: returns 0\n"));
  EXPECT_THAT(out, Not(HasSubstr("malloc")));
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
    // Removing `out` first keeps one run from passing on the file of the run before. vrcmp is
    // given no output file, so `touch` makes an empty one for read() to find.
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
      // Under plain '++*' the marks are still in the output, so `out` is not compared. For vrcmp,
      // whose marks are empty, the second switch string differs by its trailing blank and does
      // reach the comparison.
      if (switches == "'++*'") {
        EXPECT_THAT(trace, HasSubstr("\nmain: "));  // without dots, when it is left
        // Taking the text from the last "\nmain: " to the end also proves that nothing is traced
        // after main is left.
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
  // '\32' is octal for 26, the Ctrl-Z that ends a DOS text file, so what dos.c holds behind it
  // must not reach the output.
  const std::string dos_text = repeat("int a;\r\n", 1000) + '\32';
  box.write("unix.c", unix_text);
  box.write("dos.c", dos_text + "never read");
  for (const char* command :
       {"vrins unix.c out", "vrins dos.c out", "vrstrip unix.c out", "vrstrip dos.c out"}) {
    box.must_run("rm -f out; "s + command);
    // Either form of input has to give the same output; which one that is depends on the build and
    // not on the file.
    EXPECT_EQ(box.read("out"), VR_WRITES_DOS_TEXT ? dos_text : unix_text) << command;
  }
  EXPECT_EQ(after_banner(box.must_run("vrcmp unix.c dos.c -s")), "");
}

TEST(Installation, WorksWithoutTheBuildTree) {
  const Sandbox box;
  box.must_run("cmake --install '" VR_BINARY_DIR "' --prefix prefix");
  EXPECT_THAT(box.read("prefix/share/vantrel/env.sh"), Not(HasSubstr(VR_BINARY_DIR)));
  // With these variables cleared, the tools, header and library can be found only through env.sh,
  // and the change of directory catches relative paths. Below 5 the primes are 2 and 3, hence the
  // count of 2.
  const Result result = box.run(
      "PATH=/usr/bin:/bin; unset CPATH LIBRARY_PATH INCLUDE; . prefix/share/vantrel/env.sh\n"
      "mkdir elsewhere; cd elsewhere\n"s +
      kInstrumentDemo + VR_LINKER " b.c -lvr && ./a.out ++main 5");
  EXPECT_THAT(result.out, EndsWith("2 primes below 5\nmain: returns 0\n"));
  EXPECT_EQ(result.err, "");
}

}  // namespace
