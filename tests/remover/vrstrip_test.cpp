/*
 * Checks what vrstrip leaves of a source once the macros are taken out, and what it says while
 * doing so. The scanner and input tests are tables: each row gives a source, the expected text,
 * the messages and the options, and runs in a sandbox of its own. The driver tests instead list
 * shell commands with their status and output. These share one sandbox, so files written at the
 * start serve the later commands. The last test runs the tracing build, which marks the pieces it
 * recognizes.
 */
#include "tests/support/commands.h"

namespace {

// Messages come before options, so a row that has options but expects silence must pass "" for the
// messages.
struct Case {
  const char* name;
  std::string source;
  std::string stripped;
  const char* messages = "";
  const char* options = "";
};

void check(std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Sandbox box;
    box.write("in.c", row.source);
    // The messages are compared in full, so a row that lists none requires that nothing follows
    // the banner.
    EXPECT_EQ(after_banner(box.must_run("vrstrip in.c out.c "s + row.options)), row.messages);
    EXPECT_EQ(box.read("out.c"), row.stripped);
  }
}

// Passing the source as the expected text too makes the row demand a copy that is equal byte for
// byte.
Case unchanged(const char* name, const std::string& source, const char* messages = "",
               const char* options = "") {
  return {name, source, source, messages, options};
}

TEST(Scanner, Returns) {
  // A blank goes in only where `return` would run into the value: `x` and `1` need one, `(x)` and
  // `-1` do not. The comma that ends the name is the first one outside comments, literals and
  // inner parentheses, so N(1, ')') "," is skipped whole.
  check({
      {"void", R"(RETURN_VOID ( "f" /* c */ ) ;)", "return;"},
      {"blanks stay", R"(RETURN_INT ("f", x)  ;)", "return  x  ;"},
      {"no run together",
       R"(RETURN_INT("f",x); RETURN_INT("f",1); RETURN_PTR("f",(x)); RETURN_INT("f",-1);)",
       "return x; return 1; return(x); return-1;"},
      {"anything in the name", R"(RETURN_INT("f" /* a, b */, x); RETURN_INT(N(1, ')') ",", y);)",
       "return x; return y;"},
      unchanged("no comma", R"(RETURN_INT ("f" /* , */); g(a, b);)",
                "Line 1: Comma expected in Vantrel macro.\n"),
      {"anything in the value", "RETURN_STRING(\"f\", g(\")\", ')') /* ) */, // )\n  y);",
       "return g(\")\", ')') /* ) */, // )\n  y;"},
  });
}

TEST(Scanner, DeletedLines) {
  // A macro alone on its line takes the line with it, and the blank lines around it shrink: two
  // above and two below leave one, and next to a brace none is left. If code follows on the line,
  // as in `TICK("f"); b;`, the line stays and loses the macro with its indentation.
  check({
      {"between statements", "a;\n\n\n  TICKB(\"f\");  \n\n\n  b;\n", "a;\n\n  b;\n"},
      {"next to braces", "{\n  TICKB(\"f\");\n\n  a;\n\n  TICKX(\"f\");\n}\n", "{\n  a;\n}\n"},
      {"a run of them",
       "a;\n VR_INIT();\n VR_PARSE(c, v, \"++\", \"--\");\n\n TRACE(\"f\", g(); h());\n b;",
       "a;\n\n b;"},
      {"code follows", "a;\n\n    TICK(\"f\"); b;", "a;\n b;"},
      {"within a line", "TICK(\"f\");\na; STAT(\"f\"); b;", "\na;  b;"},
      {"blank lines and directives", "a; \n  \n  #if X\n TICK(\"f\");\n  #endif\n",
       "a; \n\n#if X\n\n  #endif\n"},
      {"-d and -r", "VR_DISABLE(); VR_NAME(\"f\"); VR_DUMP();", "VR_DISABLE(); VR_NAME(\"f\"); ",
       "", "-d -r"},
      {"-d alone", "VR_DISABLE(); VR_NAME(\"f\");", "VR_DISABLE(); ", "", "-d"},
      {"without them", "VR_DISABLE(); VR_NAME(\"f\");VR_CLEAR();", " "},
  });
}

TEST(Scanner, LeavesAStatementWhereOneIsNeeded) {
  // A macro that is the whole body of an `if`, `else` or loop leaves its semicolon, since
  // otherwise the next statement would become the body. A label right before the closing brace
  // needs one as well, but not a label with more code to come. The rows "after some groups" and
  // "but not for an entry macro" differ only in the name: TICK("a") leaves a semicolon, while
  // TICK("f") inside f() leaves none.
  check({
      {"bodies", "if (f(c)) TICK(\"a\"); else STAT(\"b\"); do TICK(\"c\"); while (c); TICK(\"d\");",
       "if (f(c)) ; else ; do ; while (c); "},
      {"on its own line", "for (;;) /* c */\n  TICK(\"a\");\nb;", "for (;;) /* c */\n  ;\nb;"},
      {"a labelled body", "while (c) a: TICK(\"a\"); b;", "while (c) a: ; b;"},
      {"of a switch", "switch (c) TICK(\"a\"); b;", "switch (c) ; b;"},
      {"behind case labels", "switch (c) case 1: case A ? ':' : (2): default: TICKX(\"a\"); b;",
       "switch (c) case 1: case A ? ':' : (2): default: ; b;"},
      {"of a loop that a macro spells", "f() { EACH(p) TICK(\"p\"); EVER STAT(\"f\"); b; }",
       "f() { EACH(p) ; EVER ; b; }"},
      {"not after other parentheses", "LOCK(m)\n  TICKX(\"f\");\n}", "LOCK(m)\n}"},
      {"in every group",
       "if (c)\n#if A\nTICK(\"a\");\n#elif B\n"
       "TICK(\"b\");\n#else\nTICK(\"c\");\n#endif\nTICK(\"d\"); b;",
       "if (c)\n#if A\n;\n#elif B\n;\n#else\n;\n#endif\n b;"},
      {"past a group", "if (a)\n#if 0\nb;\n#endif\nTICKX(\"a\"); c;",
       "if (a)\n#if 0\nb;\n#endif\n; c;"},
      {"past a group in the condition", "if (a\n#if 0\n&& (b\n#endif\n) TICKX(\"a\"); c;",
       "if (a\n#if 0\n&& (b\n#endif\n) ; c;"},
      {"after some groups", "f(a) {\n#if A\nif (a)\n#endif\nTICK(\"a\"); b;",
       "f(a) {\n#if A\nif (a)\n#endif\n; b;"},
      {"but not for an entry macro", "f(a) {\n#if A\nif (a)\n#endif\nTICK(\"f\"); b;",
       "f(a) {\n#if A\nif (a)\n#endif\n b;"},
      {"after every group", "#if A\nif (a)\n#else\nif (b)\n#endif\nTICK(\"a\");",
       "#if A\nif (a)\n#else\nif (b)\n#endif\n;"},
      {"a last label", "{ out:\n  TICK(\"a\");\n  TICKX(\"f\");\n}", "{ out:\n\n  ;\n}"},
      {"a last label and a comment", "{ default: TICK(\"a\"); /* c */ }",
       "{ default:  /* c */ ; }"},
      {"a label with more to come", "{ out: TICK(\"a\"); b; }", "{ out:  b; }"},
  });
}

TEST(Scanner, CopiesWhatIsNoMacro) {
  check({
      unchanged("literals", R"(s = "TICK(\"a\"); \
TICK();"; c = '"'; MY_TICK("a");)"),
      unchanged("parts of names",
                "x = my$TICK(1); $STAT(2); \xc3\xa9TICK(3); TICK$(4); my\\\nTICK(5);"),
      unchanged("comments", "/*/ TICK(); /* nested */ TICK(); */ // don't TICK(); \\\nTICK();\n"),
      unchanged("directives", "  #define T TICK(\"a\"); \\\n  TICK(\"b\"); /*\nTICK(); */\n"),
      unchanged("a variable", "int STAT /* c */ = 1;\n  TICK / (2);\nRETURN_INT;\n",
                "Line 1: Open parenthesis expected after Vantrel macro.\n"
                "Line 2: Open parenthesis expected after Vantrel macro.\n"
                "Line 3: Open parenthesis expected after Vantrel macro.\n"),
      unchanged("any byte", "a\0b\xff\nc\n"s),
      unchanged("any length", "\n" + repeat(" ", 5000) + repeat("a", 5000) + "\n", "", "-i -t"),
  });
}

TEST(Scanner, Messages) {
  check({
      unchanged("-n", "/* a /* b */ c */",
                "Line: 1, Warning: '/*' in comment ignored.\n"
                "Warning:  Line 1,  '*/' seen outside a comment.\n",
                "-n"),
      unchanged("open comment", "\n/* a\n",
                "Unexpected End of File inside a comment starting at line: 2.\n"),
      unchanged("open literals", "\"a\n'b\\",
                "Run on string:  newline in string starting at line 1.\n"
                "Unexpected End of File inside character constant starting at line: 2.\n"),
      {"no semicolon", "a TICK(\n\"f\") b", "a  b",
       "Semicolon expected after Vantrel macro starting at line 1.\n"},
      {"no value", "RETURN_INT(\"f\"\n", "return",
       "Line 2: Unexpected End of File in Vantrel macro.\n"},
      {"open call", "RETURN_INT(\"f\", (x)", "return (x)",
       "Unexpected End of File inside a Vantrel macro starting at line: 1.\n"
       "Semicolon expected after Vantrel macro starting at line 1.\n"},
  });
}

TEST(Input, HeaderLineAndTrigraphs) {
  const std::string header = "#include \"vr.h\"\n";
  const std::string long_line = repeat("a", 1000) + header;
  check({
      {"-i", header + header + long_line + "*/", long_line + "*/",
       "Warning:  Line 4,  '*/' seen outside a comment.\n", "-i"},
      unchanged("no -i", header),
      {"-t", "?\?=if A\n{ a?b:c?\?(1?\?); TICK(\"?\?/\"\"); ?\?>",
       "?\?=if A\n?\?< a?b:c?\?(1?\?);  ?\?>", "", "-t"},
      {"-t writes each", "#[\\]^{|}~", "?\?=?\?(?\?/?\?)?\?'?\?<?\?!?\?>?\?-", "", "-t"},
      unchanged("unknown trigraph", "\n\"what?\?x ??\?!\"",
                "line 2: unknown trigraph ignored: ??x\n"
                "line 2: unknown trigraph ignored: ???\n",
                "-t"),
  });
}

TEST(Driver, Synonyms) {
  const Sandbox box;
  box.write("in.c", "ENTER(\"f\"); TICKB(\"f\"); LEAVE(\"f\", 1);");
  // ENTER stands for TICKB by way of FIRST. TICKB has then given up its role, so TICKB("f") is
  // copied as plain code, and its second entry draws the message. The comment line, the empty line
  // and the blanks around names are skipped.
  box.write("names", "# names\n\nTICKB FIRST\n FIRST\tENTER \nTICKB X\nRETURN_INT LEAVE\n");
  check(box, {
                 {"vrstrip in.c out.c -f names; cat out.c", 0,
                  "Synonym entry for TICKB has no effect.\n TICKB(\"f\"); return 1;"},
                 {"printf '\\n1 A\\n' >s; vrstrip a b -f s", 1, "s: 2: Identifier expected.\n"},
                 {"echo TICK >s; vrstrip a b -f s", 1, "s: 1: Synonym expected.\n"},
                 {"printf 'TICK A' >s; vrstrip a b -f s", 1, "s: 1: Newline expected.\n"},
                 {"echo '*/' >c; echo '#' >s; vrstrip c d -f s", 0,
                  "Warning:  Line 1,  '*/' seen outside a comment.\n"},
                 {"vrstrip a b -f -d", 1, "Can not open -d\n"},
                 {"vrstrip a b -f", 1, "Trailing -f\n"},
             });
}

TEST(Driver, Files) {
  const Sandbox box;
  // These 1400 bytes exceed the `ulimit -f 1` below whether the shell counts in blocks of 512 or
  // 1024 bytes. Ignoring XFSZ there turns the signal into a failed write, which vrstrip can
  // report.
  box.write("a.c", repeat("int a;\n", 200));
  box.write("old.c", "precious");
  EXPECT_THAT(box.run("vrstrip a.c").out,
              StartsWith("VRSTRIP v1.7: June 15, 1991\n\n-d   retain VR_DISABLE macros\n"));
  // old.c is made unreadable, so its existence must be noticed without opening it for reading. The
  // `cat` after vrstrip shows that standard input was left alone. With `>&-` standard output is
  // closed and a file opened later could get its descriptor; the comparison with c shows that no
  // message ended up in b6.
  check(box, {
                 {"vrstrip -d -n", 1, "Missing input, output file arguments.\n"},
                 {"vrstrip x x", 1, "Can not copy input file to output file."},
                 {"chmod 200 old.c; vrstrip a.c old.c", 1, "Output file: old.c exists...\n"},
                 {"ln -s nowhere link; vrstrip a.c link", 1, "Output file: link exists...\n"},
                 {"vrstrip a.c none/b", 1, "Can not open none/b\n"},
                 {"vrstrip . b1", 1, "Can not open .\n"},
                 {"vrstrip /proc/self/mem b2", 1, "Can not read /proc/self/mem\n"},
                 {"trap '' XFSZ; ulimit -f 1; vrstrip a.c b3", 1, "Disk full\n"},
                 {"printf 'kept\\3' | { vrstrip a.c b4; cat; }", 0, "kept\3"},
                 {"yes '*/' | head -999 >c; vrstrip c b6 >&-; cmp c b6", 0, ""},
                 {interrupted("vrstrip pipe b5"), 1, "\nCompilation aborted by operator.\n"},
             });
  // Read permission has to come back before the content can show that the refused command left the
  // file as it was.
  EXPECT_EQ(box.must_run("chmod 600 old.c; cat old.c"), "precious");
}

TEST(TracingBuild, MarksThePiecesInTheOutput) {
  const Sandbox box;
  box.write("in.c", "#x\n/* c */ TICK(\"f\");");
  // "1991" ends the banner, so the get_id line is the whole trace.
  EXPECT_THAT(box.must_run("vrstrip-trace in.c out.c ++v ++get_id"),
              EndsWith("1991\n.get_id: <TICK>\n"));
  // The macro's name and string are gone, but the marks around them stay, showing where the
  // argument and the string in it began and ended.
  EXPECT_EQ(box.read("out.c"),
            "<BEGIN PP>#x<END PP>\n/*<BEGIN COMMENT> c */<END COMMENT> "
            "<BEGIN ARG><START STRING><END STRING><END ARG>");
}

}  // namespace
