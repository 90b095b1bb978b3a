// The promise, on programs from Debian's packages: zlib's examples, and random ones from csmith.
#include <sstream>

#include "tests/support/round_trip.h"

namespace {

// An empty script means that the program is not run, as for gzlog; its diagnostics are still
// compared.
struct Example {
  const char* name;
  const char* script;
  const char* diagnostics = "";
};

// `data` takes the library's banner off the front of binary output.
constexpr const char* kSetUp = R"(
cp prog.c text; gzip -n <text >text.gz
data() { sed '1{/^Vantrel support/d}'; }
)";

// The scripts print checksums or compare files where the program's result is binary or large, so
// that the result becomes part of the output.
const std::vector<Example> kExamples = {
    {"example", "$PROGRAM"},
    {"minigzip", "cp text t; $PROGRAM t; cksum t.gz; $PROGRAM -d t.gz; cmp t text"},
    {"zpipe",
     "$PROGRAM <text | data >packed; cksum packed; $PROGRAM -d <packed; $PROGRAM -d <text"},
    {"gun", "cp text.gz g.gz; $PROGRAM g.gz; cat g; $PROGRAM -t text"},
    {"fitblk", "$PROGRAM 2000 <text | data | cksum"},
    {"gzappend", "cp text.gz a.gz; $PROGRAM a.gz text; zcat a.gz | cksum; $PROGRAM text text"},
    {"gzjoin", "$PROGRAM text.gz text.gz | data | zcat | cksum"},
    {"gzlog", "", "Warning: prog.c 442 (log_mark): Macro found where entry macro should be.\n"},
    {"zran", "for i in $(seq 200); do cat text; done | gzip -n >big.gz; $PROGRAM big.gz"},
};

class Zlib : public ::testing::TestWithParam<Example> {};

TEST_P(Zlib, DoesWhatItDidAndComesBack) {
  const Example& example = GetParam();
  const Sandbox box;
  // ZLIB_EXAMPLES replaces the directory of the Debian package. The headers are copied too,
  // because the examples include their own.
  box.must_run(
      "examples=${ZLIB_EXAMPLES:-/usr/share/doc/zlib1g-dev/examples}\n"
      "cp \"$examples\"/*.h .; cp \"$examples/"s +
      example.name + ".c\" prog.c");
  const std::string script = *example.script == '\0' ? "" : kSetUp + std::string{example.script};
  // TEST is defined for vrins and for the compiler alike; otherwise the two would keep different
  // conditional groups of the same source.
  EXPECT_EQ(expect_round_trip(box, {"-d TEST", "-DTEST -lz", script}), example.diagnostics);
}

// Googletest puts these names into the tests' own, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Examples, Zlib, ::testing::ValuesIn(kExamples),
                         [](const auto& row) { return row.param.name; });

class Csmith : public ::testing::TestWithParam<int> {};

TEST_P(Csmith, KeepsItsChecksumAndComesBack) {
  constexpr std::array kForms{"", "-o", "-t"};
  const int seed = GetParam();
  const Sandbox box;
  box.must_run("csmith --seed " + std::to_string(seed) +
               " -o prog.c\n"
               "cc -w -I/usr/include/csmith prog.c -o original");
  // Some never end. Those still have to compile and come back.
  const bool ends = box.run("timeout 1 ./original").status == 0;
  // The seed picks the option: seed 1 takes "-o", seed 2 "-t" and seed 3 none. A program that
  // timed out or failed gets an empty script.
  std::istringstream diagnostics{
      expect_round_trip(box, {"-s /usr/include/csmith "s + kForms[seed % kForms.size()],
                              "-I/usr/include/csmith", ends ? "$PROGRAM" : ""})};
  // With no diagnostics the loop body never runs. A line that does not name csmith's headers, and
  // so may concern prog.c, fails.
  for (std::string line; std::getline(diagnostics, line);) {
    EXPECT_THAT(line, HasSubstr("/usr/include/csmith/"));  // its headers hold some C99
  }
}

// CSMITH_SEEDS=1000 makes a longer run.
int seed_count() {
  const char* count = std::getenv("CSMITH_SEEDS");
  // Text that is no number gives 0, and with it an empty range of seeds.
  return count != nullptr ? std::atoi(count) : 36;
}

// Range leaves out its end, so the + 1 makes the default run cover seeds 1 to 36.
INSTANTIATE_TEST_SUITE_P(Seeds, Csmith, ::testing::Range(1, seed_count() + 1),
                         ::testing::PrintToStringParamName());

}  // namespace
