// The command line, the files and the synonym file.
#include "tests/instrumenter/vrins.h"
#include "tests/support/commands.h"

namespace {

TEST(Driver, CommandLine) {
  const Sandbox box;
  box.write("a.c", "int a;\n");
  EXPECT_EQ(box.run("vrins -?").out, "VRINS v1.7: June 15, 1991\n");
  EXPECT_THAT(box.run("vrins a.c").out,
              HasSubstr("\nusage: vrins in out [options]\n\n-d id=value  #define id value\n"));
  EXPECT_THAT(box.run("vrins-trace").out,
              HasSubstr("1991---debug version---\nusage: vrins in out [options] ++/--routine\n\n"));
  // The first row expects no output although the same command prints the banner above, so check
  // compares what follows the banner. Path names are counted together with those from INCLUDE: 41
  // options are too many, and so are 38 after the three directories in a;b;c. A mistake found
  // before a file is open is reported at "(null) 0".
  check(box, {
                 {"vrins '-?'", 1, ""},
                 {"vrins '-?' a.c -t b.c", 0, ""},
                 {"vrins a.c b.c -d", 1, "Trailing -d\n"},
                 {"vrins a.c b.c -s", 1, "Trailing -s.\n"},
                 {"vrins a.c b.c -dX", 1, "Extra file argument: -dX\n"},
                 {"vrins -i -t", 1, "Missing input, output file arguments.\n"},
                 {"vrins -i a.c", 1, "Missing output file argument.\n"},
                 {"vrins a.c b.c" + repeat(" -s x", 41), 1, "too many path names.\n"},
                 {"INCLUDE='a;b;c' vrins a.c b.c" + repeat(" -s x", 38), 1,
                  "too many default path names.\n"},
                 {"vrins a.c b.c -d X=1 -d X=2", 0, "",
                  "(null) 0: Non-identical redefinition of X ignored.\n"},
             });
}

TEST(Driver, Files) {
  const Sandbox box;
  box.write("a.c", "int a;\n");
  // These 7000 bytes give the write to /dev/full a chance to fail more than once; the row that
  // uses them counts the messages and expects exactly one.
  box.write("long.c", repeat("int a;\n", 1000));
  const std::string same = "(null) 0: Can not copy input file to output file.\n";
  // The rows run in order in one Sandbox, and the chmod row needs the b.c that an earlier row
  // left. Input and output are recognised as the same file through ./ and through a hard link, so
  // comparing the names would not do.
  check(box, {
                 {"vrins x.c x.c", 1, "", same},
                 {"vrins a.c ./a.c", 1, "", same},
                 {"ln a.c link.c; vrins a.c link.c", 1, "", same},
                 {"vrins none.c made.c", 1, "Can not open none.c\n"},
                 {"vrins . b.c", 1, "Can not open .\n"},
                 {"vrins a.c none/b.c", 1, "Can not open none/b.c\n"},
                 {"vrins a.c /dev/full", 1, "", "a.c 2: Disk full.\n"},
                 {"vrins long.c /dev/full 2>err; echo $? $(grep -c 'Disk full' err)", 0, "1 1\n"},
                 {"vrins /proc/self/mem b.c", 1, "", "/proc/self/mem 0: Read error.\n"},
                 {"chmod 444 b.c; vrins a.c b.c && stat -c %a b.c", 0, "644\n"},
                 {"echo @ >bad.c; vrins bad.c b.c 2>&-; cat b.c", 0, "@\n"},
                 {interrupted("vrins pipe b.c"), 1, "", "\nVRINS terminated by operator\n"},
             });
  // The refused commands named a.c as their output, so its text must have survived them.
  EXPECT_EQ(box.read("a.c"), "int a;\n");
  EXPECT_EQ(box.read("made.c"), "");
}

TEST(Driver, SynonymsRenameWhatIsWritten) {
  const Sandbox box;
  // The first entry for a name wins: TICKB becomes FIRST, and the later TICKB X is reported as
  // having no effect.
  box.write("one", "# names\n\n  TICKB\tFIRST \nSTATB X\nTICKB X\n" + repeat("# padding\n", 500));
  // Synonyms chain across files, and a backslash joins an entry to the next line: TICKB gives
  // FIRST, and FIRST gives ENTER, which is what is written.
  box.write("two", "FIRST \\\nENTER\nRETURN_INT LEAVE\n");
  const Instrumented result = instrument(box, "f() { return 1; }", "-f one -f two");
  EXPECT_EQ(result.text, "f() {\nENTER(\"f\"); LEAVE(\"f\", 1); }");
  EXPECT_EQ(result.err,
            "Warning: one 0: Synonym entry for STATB has no effect.\n"
            "Warning: one 0: Synonym entry for TICKB has no effect.\n");
}

TEST(Driver, ABadSynonymFileEndsTheRunBeforeThereIsOutput) {
  const Sandbox box;
  // No file a exists here, yet nothing is said about it: the synonyms are read before the input is
  // opened.
  check(box,
        {
            {"vrins a b -f s", 1, "Can not open s\n"},
            {"echo 1 A >s; vrins a b -f s", 1, "", "s 0: Identifier or end-of-file expected.\n"},
            {"echo TICK >s; vrins a b -f s", 1, "", "s 0: Synonym expected.\n"},
            {"printf 'TICK A' >s; vrins a b -f s", 1, "", "s 0: Newline expected.\n"},
        });
  EXPECT_FALSE(box.has("b"));
}

}  // namespace
