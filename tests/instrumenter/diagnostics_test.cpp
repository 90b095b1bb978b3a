// Bad input: what is said about it, and that it is survived.
#include <random>

#include "tests/instrumenter/vrins.h"

namespace {

// One input and the whole of standard error for it. The messages call the input t.c.
struct Case {
  std::string source;
  std::string err;
};

// One status serves a whole table: 0 for input that is complained about and survived, 1 for input
// that ends the run. The instrumented text is not looked at here.
void check(int status, std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    // Cut short because some sources are huge: half a million times "int f() {" is 4.5 million
    // bytes, which would bury the message of a failed row.
    SCOPED_TRACE(row.source.substr(0, 200));
    const Instrumented result = instrument(row.source);
    // Compared in full, so a row also fails on a message too many, and an empty err means that the
    // input is accepted in silence.
    EXPECT_EQ(result.err, row.err);
    EXPECT_EQ(result.status, status);
  }
}

TEST(Diagnostics, Lexer) {
  check(0, {
               {"int a # $;\nint b @;",
                "t.c 1: Unexpected # ignored.\nt.c 2: Invalid character ignored: @.\n"},
               {"int a = 1e ;", "t.c 1: Ill formed floating constant.\n"},
               {"char *s = \"ab\n;", "t.c 1: String crosses a line: \"ab\".\n"},
               {"char *s = \"" + repeat("a", 597) + "\";", ""},
               {"char *s = \"" + repeat("a", 598) + "\";",
                "t.c 1: String starting at line 1 is too long.\n"},
               {"int " + repeat("a", 599) + ";", "t.c 1: Identifier too long.\n"},
               {"\n/* a\n", "t.c 3: File ends in a comment starting at line 2.\n"},
               {repeat("\n", 1500) + "int a;", "Warning: t.c 1001: Hold buffer overflow.\n"},
               {repeat("/**/\n", 70000) + "@", "t.c 70001: Invalid character ignored: @.\n"},
               {"#line 70000 \"x.c\"\n\n@", "\"x.c\" 70001: Invalid character ignored: @.\n"},
           });
}

// A faulty directive is dropped and the run goes on. A second #else has two messages, depending on
// where it is met: after #if 0 the first #else has switched the text on and the second is a
// duplicate, while after #if 1 the first has begun a skipped part and the second is extra. Fifty
// open #if levels are accepted and the 51st is ignored; being true, they draw no complaint at the
// end of the file, unlike the open #if 0.
TEST(Diagnostics, Directives) {
  check(0, {
               {"#ident x", "t.c 1: ident is not a valid preprocessor directive.\n"},
               {"#endif\n#else\n#elif 1",
                "t.c 1: #endif ignored--no matching #if.\nt.c 2: #else ignored--no matching #if.\n"
                "t.c 3: #elif ignored--no matching #if.\n"},
               {"#if 0\n#else\n#else\n#endif", "t.c 3: Duplicate #else ignored.\n"},
               {"#if 1\n#else\n#else\n#endif", "t.c 3: Extra #else ignored.\n"},
               {"#if 0\n", "t.c 2: File ends inside range of #ifdef.\n"},
               {"#ifdef\n#undef",
                "t.c 1: #ifdef or #ifndef ignored--identifier expected.\nt.c 2: #undef "
                "ignored--identifier expected.\n"},
               {repeat("#if 1\n", 51), "t.c 51: #if ignored--nested too deeply.\n"},
               {"#if\n#endif", "t.c 1: Integer constant or parenthesized expression expected.\n"},
               {"#if 1 2\n#endif", "t.c 1: Bad constant expression--zero assumed.\n"},
               {"#if defined(X\n#endif", "t.c 1: ')' expected.\n"},
               {"#include <my file.h>", "t.c 1: #include my ignored--bad delimiter.\n"},
               {"#include <none.h>", "t.c 1: #include <none.h> ignored--file not found.\n"},
               {"#include \"t.c\"\n", "t.c 1: #include \"t.c\" ignored--nested too deeply.\n"},
           });
}

TEST(Diagnostics, Macros) {
  check(0,
        {
            {"#define A 1\n#define A 2", "t.c 2: Non-identical redefinition of A ignored.\n"},
            {"#define 1\n#define F(1)",
             "t.c 1: #define ignored--no symbol name given.\n"
             "t.c 2: #define ignored--formal arg must be an identifier.\n"},
            {"#define F(" + numbered("a@,", 50) + "b)",
             "t.c 1: #define ignored--too many arguments.\n"},
            {"#define F(x) #1", "Warning: t.c 1: Id expected after '#'.\n"},
            {"#define F(x) x\nint F;",
             "Warning: t.c 2: Function-like macro, Fappears without arguments.\n"},
            {"#define F(x) x\n#define G F\nint G;",
             "Warning: t.c 3: Function-like macro F appears without arguments.\n"},
            {"#define F(x) x\nF()", "t.c 2: Call to macro F requires 1 arguments.\n"},
            {"#define F(x) x\nF(a,\nb)",
             "t.c 3: Call to macro F starting at line 2 requires 1 arguments.\n"},
            {"#define F(x) x\nF(a\n", "t.c 3: Runon macro call at line 2--last arg set to null.\n"},
            {"#define F(x) x x\nF(" + repeat("a", 500) + ")",
             "t.c 2: Macro expansion for F is too long...\nExpansion set to empty string.\n"},
        });
}

// With -i the output begins by including vr.h, so a name that was undefined when the source was
// read can be defined when the output is compiled, and a conditional could go the other way.
// Directives that define or test such a name are warned about. TRACER draws no warning although it
// begins like TRACE, and neither does TICKB in an ordinary declaration. Without -i the same source
// is accepted in silence.
TEST(Diagnostics, ANameThatTheHeaderLineWillDefine) {
  const std::string source =
      "#ifdef TRACE\n#endif\n#if defined(STAT)\n#endif\n#define TICK 1\n#if TICK\n#endif\n"
      "#ifndef TRACER\nint TICKB;\n#endif\n";
  EXPECT_EQ(instrument(source, "-i").err,
            "Warning: t.c 1: TRACE is a macro of vr.h, which -i includes.\n"
            "Warning: t.c 3: STAT is a macro of vr.h, which -i includes.\n"
            "Warning: t.c 5: TICK is a macro of vr.h, which -i includes.\n"
            "Warning: t.c 6: TICK is a macro of vr.h, which -i includes.\n");
  EXPECT_EQ(instrument(source).err, "");
}

// Several rows put one mistake on each line, to show that parsing resumes after the first and that
// the line numbers stay right. Inside a body the message also names the function, as in "t.c 2
// (f)"; at the outer level it does not. The last row expects silence: far, near, pascal and huge
// are taken as part of a declaration.
TEST(Diagnostics, Parser) {
  check(0, {
               {",\n;\n}\n{\n12",
                "t.c 1: External comma ignored.\nt.c 2: External semicolon ignored.\nt.c 3: "
                "External '}' ignored.\n"
                "t.c 4: Check program structure: { in outer context.\nt.c 5: '12' ignored: outer "
                "declaration expected.\n"},
               {"mytype x;", "t.c 1: Possibly misspelled typedef: mytype.\n"},
               {"int;", "t.c 1: Id expected in declaration.  ';' seen instead.\n"},
               {"int a \"s\";",
                "t.c 1: Unexpected end of declaration at '\"s\"', comma or semicolon expected.\n"},
               {"int f(1);", "t.c 1: Unexpected '1' seen in formal parameter list.\n"},
               {"enum e { A, };\nenum { B = };",
                "t.c 1: Identifier expected at '}' in enum list.\nt.c 2: Null expression.\n"},
               {"int a[] = { {1} 2 };", "t.c 1: Unexpected end of initializer at '2'.\n"},
               {"int a[] = { 1", "t.c 1: Unexpected end of file in expression.\n"},
               {"int x, f() {}", "Warning: t.c 1: Function not expected here.\n"},
               {"int f() {}, g();", "t.c 1 (f): Comma following function body ignored.\n"},
               {"f(a) int a, a, c; {}",
                "t.c 1: Duplicate declaration of: a.\nt.c 1: Missing from formal param list: c.\n"},
               {"f() { int g() {} }", "t.c 1 (f): Nested function definition.\n"},
               {"f() { g(); int i; }", "t.c 1 (f): Declaration in code: check brace structure.\n"},
               {"f() { break;\ncontinue;\ncase 1:\ndefault: ; }",
                "t.c 1 (f): 'break' does not match any statement.\nt.c 2 (f): 'continue' appears "
                "outside do, while and if.\n"
                "t.c 3 (f): 'case' appears outside of any switch.\nt.c 4 (f): 'default' appears "
                "outside of a switch.\n"},
               {"f() { x = a b;\ny = 1; }",
                "t.c 1 (f): Binary or ternary operator expected at 'b'.\nt.c 2 (f): ; expected at: "
                "y.\n"},
               {"f() { x = y);\nx = (y; }",
                "t.c 1 (f): Unmatched ')' in expression ignored.\nt.c 2 (f): Unexpected ';' in "
                "expression.\n"},
               {"f() {" + repeat("if (c) ", 101) + "; }",
                "Warning: t.c 1 (f): Statements nested too deeply\n.\n"},
               {"far char * near p; int pascal f(huge int *q);", ""},
           });
}

// Input that ends the run with status 1. Where a row expects several messages, the last is the
// fatal one and those before it were survived on the way, such as the warning that the hold buffer
// is full.
TEST(Diagnostics, Fatal) {
  // Deep enough to need a counted limit: at only sixteen bytes of stack a level, half a million
  // levels would take 8 MB. The expected message shows that the tool stops by itself instead of
  // crashing.
  constexpr int kDeep = 500000;
  const std::string too_deep = "t.c 1: Input is nested too deeply.\n";
  std::string doubling = "#define A0()\n";
  std::string chain = "#define F(x) x\n";
  for (int level = 1; level < 2000; ++level) {
    const std::string name = "A" + std::to_string(level);
    const std::string next = "A" + std::to_string(level - 1);
    if (level <= 60) {
      doubling.append("#define ").append(name).append("() ").append(repeat(next + "()", 2)) += '\n';
    }
    chain.append("#define ").append(name).append(" F(").append(next).append(")\n");
  }
  check(1, {
               {"#define A " + repeat("+", 1000),
                "Warning: t.c 1: Hold buffer overflow.\nt.c 1: Replacement text of macro is too "
                "long.\n"},
               {"#define F(x)\nF(" + repeat("a", 1000) + ")",
                "Warning: t.c 2: Hold buffer overflow.\nt.c 2: Macro arg starting at line 2 is too "
                "long.\n"},
               {"f(" + repeat("/**/a,", 1001), "t.c 1: Too many parameters.\n"},
               {"#if 1 : 2", "t.c 1: Operator stack underflow.\n"},
               {"#if " + repeat("- ", 51) + "1", "t.c 1: Operator stack overflow.\n"},
               {"int a = " + repeat("(", kDeep), too_deep},
               {"int a = " + repeat("{", kDeep), too_deep},
               {"int " + repeat("(", kDeep), too_deep},
               {"int f(" + repeat("int (", kDeep), too_deep},
               {repeat("struct {", kDeep), too_deep},
               {"int a = " + repeat("(enum { b = ", kDeep), too_deep},
               {"f() " + repeat("{", kDeep), too_deep},
               {"#if " + repeat("(", kDeep), too_deep},
               {repeat("int f() {", kDeep), "t.c 1 (f): Nested function definition.\n" + too_deep},
               {chain + "A1999", "t.c 2001: Input is nested too deeply.\n"},
               {doubling + "A60()", "t.c 62: Macro expansion is too long.\n"},
           });
}

TEST(Diagnostics, AFileThatKeepsIncludingItselfIsGivenUp) {
  // A single self-inclusion, as in the Directives test, costs one file a level and is merely
  // ignored at the depth limit. Three of them multiply, 3, 9, 27 and so on, so ignoring the
  // deepest would leave an endless amount of work, and the run has to end.
  const Instrumented result = instrument(repeat("#include \"t.c\"\n", 3));
  EXPECT_THAT(result.err, EndsWith(": include files nested too deeply.\n"));
  EXPECT_EQ(result.status, 1);
}

TEST(Diagnostics, ATokenTooLongToShowEndsTheRun) {
  // Well below the 599 letters at which the lexer objects, so the name reaches the parser, whose
  // complaint about an unexpected token would have to quote it. The text that comes instead goes
  // to standard output, not to standard error.
  const std::string name = repeat("a", 195);
  const Instrumented result = instrument("int i " + name + ";");
  EXPECT_EQ(after_banner(result.out), "truncated identifier: " + name + "\n");
  EXPECT_EQ(result.status, 1);
}

TEST(Diagnostics, MarkerBytesInTheSourceAreOnlyInvalidCharacters) {
  const std::string source =
      "#define F(x) x \1z \2z \3 \4 \5 \6 \"\1z\4\"\nchar *s = F(\1 \4 \5 \6 \"\4\6\") D;\n";
  // The command goes through a shell, which runs the printf; the doubled backslashes leave the
  // octal escapes for printf to turn into bytes. The control bytes thus arrive by a macro value as
  // well as by the source.
  const Instrumented result = instrument(source, "-d \"D=$(printf '\\1z\\4\\32')\"");
  EXPECT_THAT(result.err, StartsWith("t.c 2: Invalid character ignored: "));
  // Whatever is said about the bytes, they must be written back unchanged, both in the macro
  // definition and in the arguments of its call.
  EXPECT_EQ(result.text, source);
  EXPECT_EQ(result.status, 0);
}

TEST(Diagnostics, BinaryDataIsCopiedAsItIs) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random{1};
  std::string source;
  while (source.size() < 100000) {
    const auto byte = static_cast<char>(random());
    // A brace could open a function body, where macros are inserted, and the output would then
    // differ from the source for a good reason. Carriage return and byte 26, written in octal as
    // \32, are left out as well.
    if (byte != '\r' && byte != '\32' && byte != '{') source += byte;
  }
  const Instrumented result = instrument(source);
  // Random bytes may hit a fatal limit. The run then ends early, and what has been written by that
  // time must be an unchanged beginning of the source.
  EXPECT_TRUE(result.status == 0 ? result.text == source : source.starts_with(result.text));
  EXPECT_THAT(result.err, Not(HasSubstr("internal")));
  EXPECT_LE(result.status, 1);
}

}  // namespace
