// The preprocessor's work shows in which functions get macros, and under what names.
#include "tests/instrumenter/vrins.h"

namespace {

// The names of the functions that got an entry macro.
std::string functions_in(const std::string& text) {
  constexpr std::string_view kEntry = "TICKB(\"";
  std::string names;
  // After each match `at` moves to the first character of the name, and the name runs up to the
  // next quote. `TICKB("a"); TICKB("b");` therefore gives "a b".
  for (std::size_t at = 0; (at = text.find(kEntry, at)) != std::string::npos;) {
    at += kEntry.size();
    names += (names.empty() ? "" : " ") + text.substr(at, text.find('"', at) - at);
  }
  return names;
}

struct Case {
  const char* name;
  std::string source;
  const char* functions;
  const char* options = "";
};

void check(std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const Instrumented result = instrument(row.source, row.options);
    EXPECT_EQ(functions_in(result.text), row.functions);
    // Rows have no field for diagnostics, so a source that makes vrins complain fails here even
    // when its names are right.
    EXPECT_EQ(result.err, "");
  }
}

TEST(Preprocessor, Conditions) {
  // Values are 64 bits wide, and an unsigned operand makes the operation unsigned: -1 % 10u is
  // 18446744073709551615 % 10, hence 5. Some rows pin results where C promises none: dividing by
  // zero gives 0, and 4 << -1 shifts the other way, to 2. In '\1011' the octal escape stops after
  // three digits, which leaves 0x41 followed by 0x31.
  const std::initializer_list<const char*> true_conditions = {
      "1 || 0 && 0",
      "!((1 || 0) && 0)",
      "2 + 3 * 4 == 14",
      "(1 | 2 & 0 ^ 4) == 5",
      "10 - 3 - 2 == 5",
      "(0 ? 2 : 0 ? 5 : 6) == 6",
      "7 / 0 == 0 && 7 % 0 == 0",
      "-7 / 2 == -3 && -7 % 2 == -1",
      "(1 ? 0 ? 3 : 4 : 5) == 4",
      "1 << 33 == 8589934592 && -8 >> 1 == -4 && -8u >> 62 == 3 && -8 >> 1u < 0",
      "1 << 64 == 0 && -1 >> 256 == -1 && 4 << -1 == 2",
      "2147483647 + 1 > 0 && 9223372036854775807 + 1 < 0",
      "(-9223372036854775807 - 1) / -1 < 0 && (-9223372036854775807 - 1) % -1 == 0",
      "-1 > 0u && -1 > 0lu && -1 < 0xffffffff && 0xffffffffffffffff > 0",
      "-1 / 2u > 0 && -1 % 10u == 5 && (1 ? -1 : 0u) > 0 && !0u - 2 < 0 && (0u < 1) - 2 < 0",
      "~0 == -1 && - -1 == +1",
      "1 <= 1 && 2 > 1 && 1 != 2 && 2 >= 2",
      "0x1F == 31 && 017 == 15 && 10UL == 10 && 1ll == 1ULL",
      "0x100000001 != 1",
      R"('A' == 65 && '\n' == 10 && '\101' == 65 && '\'' == 39 && L'a' == 97)",
      R"('\a' == 7 && '\v' == 11 && '\x41' == 65)",
      R"('\377' == '\xff' && L'\377' == 255 && 'ab' == 0x6162 && '\1011' == 0x4131)",
      "defined ONE && defined(ID) && !defined TWO",
      "!defined const",
      "ID(1) + ID(ONE) == 2",
      "TWICE == 2",
      "1-MINUS(-1) == 0",
      "UNKNOWN == 0",
      "__STDC__ && __LINE__ == 5",
      "1 /* a\n */ + \\\n 1 == 2 // b"};
  for (const std::string condition : true_conditions) {
    check(
        {{condition.c_str(),
          "#define ONE 1\n#define ID(x) x\n#define TWICE ID(1) + ID(1)\n#define MINUS(x) -x\n#if " +
              condition + "\nyes(){}\n#else\nno(){}\n#endif\n",
          "yes"}});
  }
}

TEST(Preprocessor, Groups) {
  check({
      {"the first true group", "#if 0\na(){}\n#elif 1\nb(){}\n#elif 1\nc(){}\n#else\nd(){}\n#endif",
       "b"},
      {"nested", "#ifdef X\n#if 1\na(){}\n#else\nb(){}\n#endif\n#else\nc(){}\n#endif", "c"},
      {"indented", "#if 0\n  # else\na(){}\n\t#endif\n#if 0\n/* c */ #endif\nb(){}", "a b"},
      {"in a skipped comment", "#if 0\n/*\n#endif\n*/ a(){}\n#endif\nb(){}", "b"},
      {"skipped literals", "#if 0\n\"/*\" don't\n// /*\n#endif\nb(){}", "b"},
      {"lines that mean nothing", "#\n# 12 x\n#pragma once\n#error stop\na(){}", "a"},
      {"#undef", "#define X\n#undef X Y\n#ifndef X\na(){}\n#endif", "a"},
      {"between declarations", "a(){ int i;\n#if defined X\n#endif\n i = 1; }", "a"},
      {"-d", "A(){}\n#if B + 0 == 0 && defined B\nb(){}\n#endif", "a b", "-d A=a -d B"},
      {"-u takes the next definition", "#define A a\nA(){}\n#define A b\nA(){}", "A b", "-u A"},
      {"-u before -d", "A(){}", "A", "-u A -d A=a"},
      {"the host's limits",
       "#include <limits.h>\n#if LONG_MAX > 2147483647L && ULONG_MAX != 0xffffffffUL && "
       "UINT_MAX > 65535\na(){}\n#endif",
       "a"},
      {"the host's macros", "#if __linux__ && __SIZEOF_LONG__ == 8\na(){}\n#endif", "a"},
      {"options win over them",
       "#include <stdio.h>\n#if __linux__ == 2 && !__unix__ && !__GNUC__\na(){}\n#endif", "a",
       "-d __linux__=2 -u __unix__"},
      {"a comment after #line", "#line 5 \"/*\" /*\na(){} */\n#if __LINE__ == 5\nb(){}\n#endif",
       "b"},
      {"-i, and the source's own vr.h", "#include \"vr.h\"\n#ifdef TRACE\na(){}\n#endif", "a",
       "-i"},
      {"-n", "/* /* */ a(){} */ b(){}", "b", "-n"},
      {"-x", "int i = 1 //* c */ 2; a(){}", "a", "-x"},
  });
}

TEST(Preprocessor, Macros) {
  const std::string tools = "#define ID(x) x\n#define CAT(a, b) a ## b\n";
  check({
      {"pasting", tools + "#define N 10\nCAT(a , N)(){} CAT(b,)(){}", "a10 b"},
      {"pasting to nothing",
       "#define D(p, n) long p##n\n#define E(t, p, n) t p ## p ## n\nD(,a)(){} E(long, , b)(){}",
       "a b"},
      {"rescanning", tools + "#define ab done\nID(ID(CAT(a, b)))(){}", "done"},
      {"one macro twice", tools + "#define BOTH ID(int) ID(a)\nBOTH(){}", "a"},
      {"no recursion", tools + "#define a b\n#define b a\nID(ID(a))(){}", "a"},
      {"arguments from the source", tools + "#define H ID\nH\n(a)(){}", "a"},
      {"no formals", "#define F( ) a\nF( )(){}", "a"},
      {"comments in arguments", tools + "CAT(a // x, y\n, /* ) */ b)(){}", "ab"},
      {"tokens stay apart", tools + "#define DIV(a, b) a/b\nint i = DIV(1,*p); ID(int)a(){}", "a"},
      {"a suffix is no formal", "#define HALF(f) f * 0.5f\nint i = HALF(x); a(){}", "a"},
      {"stringizing", R"(#define S(x) # x
char *s = S("a\"b" '"' c) S(d) __DATE__ __TIME__; a(){})",
       "a"},
      {"the same again", "#define F(a) a  + /* c */ 1\n#define F(b) b + 1\na(){}", "a"},
      {"__FILE__ after #line", "#line 5 \"x.y\"\nchar *s = __FILE__; a(){}", "a"},
      {"splices", "#def\\\nine A a\\\n\\\nb\nA(){}", "ab"},
  });
}

TEST(Preprocessor, SearchesTheDirectoryThenThePathsInOrder) {
  const Sandbox box;
  box.write("a.h", "#define A here\nincluded(){}\n");
  box.write("first/a.h", "#define A wrong\n");
  box.write("first/b.h", "#define B first");
  // This makes b.h itself a directory, so the search has to go on to first/b.h.
  box.write("b.h/directory", "");
  box.write("second/b.h", "#define B wrong\n");
  box.write("second/c.h", "#define C second\n");
  box.write("empty.h", "");
  const std::string head =
      "#include <a.h>\n#include \"b.h\" /* c */\n#define H <c.h>\n#include H\n#include <empty.h>\n";
  box.write("t.c", head + "A(){} B(){} C(){}");
  // The -s path comes before those in INCLUDE, so first/b.h wins over second/b.h. Neither the
  // 500-character entry nor the empty ones may keep the search from reaching `second`, which alone
  // has c.h.
  box.must_run("INCLUDE='" + repeat("x", 500) + ";;second;' vrins t.c t.out -s first");
  EXPECT_EQ(functions_in(box.read("t.out")), "here first second");
  // The text keeps the directives and the name A as written; the expansion shows in the entry
  // macro's argument. The header's included() gets no macro in t.out.
  EXPECT_THAT(box.read("t.out"), StartsWith(head + "A(){"));
}

TEST(Preprocessor, ReadsTheSystemHeadersWithoutADiagnostic) {
  std::string all;
  for (const std::string name :
       {"assert",   "ctype",  "errno",      "float",     "limits",   "locale",
        "math",     "setjmp", "signal",     "stdarg",    "stddef",   "stdio",
        "stdlib",   "string", "time",       "unistd",    "fcntl",    "sys/types",
        "sys/stat", "stdint", "zlib",       "vr",        "sys/wait", "sys/socket",
        "sys/un",   "netdb",  "netinet/in", "arpa/inet", "net/if",   "linux/types"}) {
    const std::string line = "#include <" + name + ".h>\n";
    // Each header goes alone first, so that a failure names it.
    check({{name.c_str(), line + "a(){}", "a"}});
    all += line;
  }
  // Doubling the list has each header included again after its own guards and macros are defined.
  check({{"all of them", all + all + "a(){}", "a"}});
}

// The blocks that are read end wherever the padding puts them.
TEST(Preprocessor, CopiesTextAcrossTheEndsOfBlocks) {
  const std::string source =
      "#define A\\\n 1\r\nint a\\\n\\\n = A / 2, b = '\\\\'; /* c */ f() { ret\\\nurn A; }\n";
  const std::string expected = instrument(source).text;
  // The loop below compares vrins with itself, so a spliced `return` that it overlooked at each
  // offset would pass unnoticed without this check.
  ASSERT_THAT(expected, HasSubstr("RETURN_INT(\"f\", A);"));
  for (std::size_t shift = 0; shift <= source.size(); ++shift) {
    // The comment marks and the newline take 5 characters, so the padding is 2048 - shift long and
    // source[shift] lands at offset 2048. With shift 10, the padding has 2038 characters.
    const std::string padding = "/*" + std::string(2048 - 5 - shift, '.') + "*/\n";
    EXPECT_EQ(instrument(padding + source).text, padding + expected) << shift;
  }
}

}  // namespace
