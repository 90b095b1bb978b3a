// What is written, and where.
#include "tests/instrumenter/vrins.h"

namespace {

// A row gives only the stretch of output that matters to it, but the whole of standard error, so
// an unexpected warning fails the row even when the text is right.
struct Case {
  const char* name;
  std::string source;
  std::string expected;  // a part of the output
  const char* options = "";
  const char* err = "";
};

void check(std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Instrumented result = instrument(row.source, row.options);
    EXPECT_THAT(result.text, HasSubstr(row.expected));
    EXPECT_EQ(result.err, row.err);
    EXPECT_EQ(result.status, 0);
  }
}

// Three kinds of function in one source: parameters with a returned value, neither of them, and a
// main in the old style with its parameters declared after the list. The surplus blank lines in
// add are there to show how the spacing is tidied around an inserted macro.
constexpr std::string_view kProgram = R"(int add(int a, int b)
{
    int c;

    c = a + b;



    return(c);
}

void nothing(void)
{
    /* at all */
    add(1, 2);
}

main(n, words)
int n; char **words;
{
    return 0;
}
)";

TEST(Insertion, LaysOutAWholeFile) {
  // The entry macro follows the declarations, because C of that age allows none after a statement.
  // TRACEPB prints parameters and TICKB stands in where there are none. A return takes the exit
  // macro into itself, keeping the value as written, (c) with its parentheses; nothing has no
  // return, so TICKX goes before the closing brace. In main the set-up comes first, ahead of the
  // first trace.
  EXPECT_EQ(instrument(kProgram, "-i").text, R"(#include "vr.h"
int add(int a, int b)
{
    int c;

    TRACEPB("add", printf("(%d, %d)\n", a, b));

    c = a + b;

    RETURN_INT("add",(c));
}

void nothing(void)
{
    /* at all */
    TICKB("nothing");

    add(1, 2);

    TICKX("nothing");
}

main(n, words)
int n; char **words;
{
    VR_INIT();
    VR_PARSE(n, words, "++", "--");

    TRACEPB("main", printf("(%d, %p)\n", n, words));
    RETURN_INT("main", 0);
}
)");
}

TEST(Insertion, Entry) {
  // Five parameters make the printing call too long for one line. The two rows that use this
  // source show where it is broken, in the plain form and with -o.
  const std::string totals =
      "void report_totals(char *name, long count, double total, double average, unsigned flags) {}";
  const std::string kinds = "typedef int bool; void f(bool flag, struct s p) {}";
  // A structure is shown by its address and a bool through a function that yields a string. A
  // constant count in main leaves out VR_PARSE, so TRACEPB follows VR_INIT directly. Thirteen
  // unsigned longs split the format string after the eighth: 8, then 4, then the last one with the
  // closing parenthesis. A leading macro of several tokens stops the insertion for that function,
  // since the entry macro can't be placed, and its return stays as it was too; a macro of one
  // token does not.
  check({
      {"tick style", std::string{kProgram},
       "    c = a + b;\n\n    return(c);\n}\n\nvoid nothing(void)\n{\n    /* at all */\n"
       "    TICK(\"nothing\");\n\n    add(1, 2);\n}\n",
       "-t"},
      {"main without parameters", "int main(void)\n{\n  f();\n}",
       "{\n  VR_INIT();\n\n  TICKB(\"main\");\n\n  f();"},
      {"main with a constant count", "int main(const int c, char **v) {}", "VR_INIT();\n\nTRACEPB"},
      {"bool and structure", kinds, R"(printf("(%s, %p)\n", vr_sbout(flag), &p));)"},
      {"bool and structure, -o", kinds,
       "TRACEPB(\"f\",  vr_lpout();\n\t\tvr_bout(flag); vr_csout(); vr_pout(&p); vr_rpout());",
       "-o"},
      {"wrapped arguments", totals,
       "printf(\"(%s, %ld, %g, %g, %u)\\n\", \n\t\tname, count, total, average, flags));"},
      {"wrapped routines", totals,
       "\n\t\tvr_sout(name); vr_csout(); vr_lout(count); vr_csout(); "
       "\n\t\tvr_fout(total); vr_csout(); vr_fout(average); vr_csout(); "
       "\n\t\tvr_uiout(flags); vr_rpout());",
       "-o"},
      {"a split format", "void f(" + numbered("unsigned long p@, ", 13) + ") {}",
       "(" + repeat("%lu, ", 8) + "\\\n" + repeat("%lu, ", 4) + "%lu)\\n\", \n\t\tp0, p1"},
      {"an undeclared parameter", "f(a, b) int a;\n{\n}", R"(("(%d, %d)\n", a, b))", "",
       "Warning: t.c 2 (f): Missing declaration for formal parameter: b.\n"
       "Warning: t.c 3 (f): Unknown formal type '<NULL>' int assumed.\n"},
      {"a macro comes first", "#define M g()\nint f(void) { M; return 1; }",
       "int f(void) { M; return 1; }", "",
       "Warning: t.c 2 (f): Macro found where entry macro should be.\n"},
      {"a macro of one token is no obstacle", "#define M g\nvoid f(void) { M(); }",
       "TICKB(\"f\");\n\n M();"},
      {"switched off", "#include \"vr.h\"\nint f(void) { VR_DISABLE(); return 1; }",
       "{ VR_DISABLE(); return 1; }"},
      {"switched off by a name", "#include \"vr.h\"\nint f(void) { VR_NAME(\"f\"); return 1; }",
       "\"f\"); return 1; }"},
      {"macros of its own", "#include \"vr.h\"\nvoid f(void) { g();\nTICK(\"a\");\nTICK(\"b\"); }",
       "TICKB(\"f\")", "", "Warning: t.c 3 (f): Vantrel macros generated for this function.\n"},
  });
}

TEST(Insertion, Returns) {
  const auto in_int = [](const char* body) {
    return "int f(void)\n{\n  g();\n  "s + body + "\n}\n";
  };
  const auto in_struct = [](const char* body) {
    return "struct s f(void)\n{\n  g();\n  "s + body + "\n}\n";
  };
  check({
      {"under an if", in_int("if (c) return 1;"),
       "  if (c) RETURN_INT(\"f\", 1);\n\n  TICKX(\"f\");\n}\n"},
      {"without a value", in_int("return;"), "  RETURN_VOID(\"f\");\n}", "",
       "Warning: t.c 4 (f): Void return from function of non-void type.\n"},
      {"a structure", in_struct("return p;"), "  g();\n  \n  TICKX(\"f\");\n  return p;\n}"},
      {"a structure as a body", in_struct("if (c) return p; else { return q; }"),
       "if (c) { TICKX(\"f\"); return p; } else { \n  TICKX(\"f\");\n  return q; }\n}"},
      {"after a line comment", in_int("// why\n  return 1;"),
       "g();\n  // why\n  RETURN_INT(\"f\", 1);"},
      {"a line comment at the end", in_int("h(); // why"), "h(); // why\n\n  TICKX(\"f\");\n}"},
      {"a comment in the value", in_int("return /* why */ 1;"), "RETURN_INT(\"f\", /* why */ 1);"},
      {"a comment in place of a value", "void f(void) { g(); return /* none */; }",
       "/* none */RETURN_VOID(\"f\");"},
      {"an #if in the value", in_int("return\n#if 1\n1\n#endif\n;"),
       "RETURN_INT(\"f\",\n#if 1\n1\n#endif\n);"},
      {"inside a macro", "#define OUT g(); return\n" + in_int("OUT 1;"), "  OUT 1;\n}", "",
       "Warning: t.c 5 (f): Return inside macro expansion.\n"},
      {"deeply indented", in_int("") + "h() { g();\n" + repeat(" ", 300) + "return 1; }",
       "g();\n" + repeat(" ", 300) + "RETURN_INT"},
      {"after too much white space",
       in_int("g();") + "int h(void) { g();" + repeat("\n", 998) + "return 1; }",
       "RETURN_INT(\"h\", 1); }", "", "Warning: t.c 1004 (h): Hold buffer overflow.\n"},
  });
}

// Each declaration is used twice in one function, as the type of its parameter and as the type it
// returns, so a row checks the printf format and the exit macro together. long double and
// structures have a format but no RETURN macro, hence TICKX.
TEST(Insertion, ChoosesByType) {
  struct Row {
    const char* declaration;  // of X
    const char* format;
    const char* macro;
  };
  const std::initializer_list<Row> rows = {
      {"signed char X", "%c", "RETURN_CHAR"},
      {"char unsigned X", "%c", "RETURN_CHAR"},
      {"short X", "%d", "RETURN_INT"},
      {"enum e X", "%d", "RETURN_INT"},
      {"short unsigned X", "%u", "RETURN_UINT"},
      {"long signed X", "%ld", "RETURN_LONG"},
      {"long unsigned int X", "%lu", "RETURN_ULONG"},
      {"const float X", "%g", "RETURN_FLOAT"},
      {"double X", "%g", "RETURN_DOUBLE"},
      {"double long X", "%Lg", "TICKX"},
      {"struct s const X", "%p", "TICKX"},
      {"unsigned char const *const X", "%s", "RETURN_STRING"},
      {"char **X", "%p", "RETURN_PTR"},
      {"unsigned long (*X)[2]", "%p", "RETURN_PTR"},
      {"char (*X)(int unseen)", "%p", "RETURN_PTR"},
      {"bool X", "%s", "RETURN_BOOL"},
      {"text X", "%s", "RETURN_STRING"},
      {"third X", "%c", "RETURN_CHAR"},
      {"maker *X", "%p", "RETURN_PTR"},
      {"size_t X", "%lu", "RETURN_ULONG"},
      {"ssize_t X", "%ld", "RETURN_LONG"},
      {"int64_t X", "%ld", "RETURN_LONG"},
      {"off_t X", "%ld", "RETURN_LONG"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.declaration);
    // Puts a name, or a whole function head, in place of the X. For "unsigned long (*X)[2]" the
    // inner call gives "unsigned long (*p)[2]" and the outer one "unsigned long (*f(unsigned long
    // (*p)[2]))[2]". A row without an X would throw, as replace rejects the position that find
    // then returns.
    const auto declare = [&](const std::string& name) {
      std::string text = row.declaration;
      return text.replace(text.find('X'), 1, name);
    };
    // The typedef line mixes a pointer, an array, a plain char and a function, so that third shows
    // the star of text not carrying over to the names after it. The local declaration has a
    // parameter of its own, which must not be taken for one of f.
    const Instrumented result = instrument(
        "#include <stddef.h>\n#include <sys/types.h>\n"
        "typedef int bool; typedef char *text, second[2], third, maker(void);\n" +
        declare("f(" + declare("p") + ")") + " { int local(int unseen); return p; }");
    EXPECT_EQ(result.err, "");
    EXPECT_THAT(result.text, HasSubstr("printf(\"("s + row.format + ")\\n\""));
    EXPECT_THAT(result.text, HasSubstr(row.macro + "(\"f\""s));
  }
  // Cases that do not fit the table, such as arrays, which a function can't return. A char array
  // is printed as a pointer, unlike a char pointer. In the old style the formats follow the order
  // of the list, a, b, c, and not that of the declarations, and register alone means int.
  check({
      {"parameters that decay", "f(unsigned a[], char b(void), char c[]) {}", "(%p, %p, %p)"},
      {"old style", "f(a, b, c) register b; long *c, a; {}", R"(("(%ld, %d, %p)\n", a, b, c))"},
      {"a keyword that is a macro", "#define int long\nint f() { return 1; }", "RETURN_LONG"},
  });
}

TEST(Insertion, MarksTheEndOfABodyOnlyWhereControlCanReachIt) {
  // Each body is paired with whether a closing TICKX is expected. A for without a condition ends
  // only by a break of its own, so the break inside the inner while does not count. An if needs a
  // return on both sides, and a switch needs a default as well, because without one an unmatched
  // value passes through. A label makes the code after a return reachable again.
  const std::initializer_list<std::pair<std::string, bool>> bodies = {
      {"", true},
      {"return; ;", false},
      {"goto a;", false},
      {"return; a: ;", true},
      {"if (c) return; else return;", false},
      {"if (c) g(); else return;", true},
      {"if (c) return; else ;", true},
      {"if (c) { } else return;", true},
      {"for (;;) g();", false},
      {"for (;;) { while (c) break; }", false},
      {"for (;;) if (c) break; else return;", true},
      {"while (c) ; return;", false},
      {"do return; while (c);", true},
      {"switch (c) { case 1: g(); default: return; }", false},
      {"switch (c) { case 1: return; }", true},
      {"switch (c) { case 1: break; default: return; }", true},
      {"switch (c) { case 1: return; default: ; }", true},
      {"switch (c) { default: return; case 1: ; }", true},
      {repeat("if (c) return; else ", 100) + "return;", false},
      {repeat("if (c) return; else ", 150) + "if (c) return;", true},
  };
  for (const auto& [body, reachable] : bodies) {
    const std::string text = instrument("void f(int c) { " + body + " }").text;
    // The source ends at the brace without a newline, so the end of the text is the end of the
    // body. Only the text is examined, and a warning would not fail the test. The body is printed
    // on failure, to tell which pair it was.
    EXPECT_EQ(text.ends_with("TICKX(\"f\");\n}"), reachable) << body;
  }
}

}  // namespace
