// vr.h in each build setting, language and compiler; and what the library asks of the linker.
#include "tests/support/sandbox.h"

namespace {

// Expected output of macros.c, both by default and with VR_BYNAME. One text serves every compiler,
// because routine, the one function that -DPEDANTIC leaves out, has its tracing switched off and
// so prints nothing where it does exist. Addresses are already folded to ADDRESS, while a null
// pointer stays (nil).
constexpr std::string_view kTrace = R"(Vantrel support routines version 1.7
Enabling trace of *
Disabling trace of routine
main:
printf is known
truth:
truth: returns TRUE
letter:
letter: returns x
nul:
nul: returns 
high: returns z
real:
real: returns 0.250000
single:
single: returns 0.100000
hue:
hue: returns 1
comma:
comma: returns 2
wide:
wide: returns -5000000000
positive:
positive: returns (unsigned) 4000000000
large:
large: returns (unsigned) 2000
fixed:
fixed: returns text
raw:
raw: returns bytes
no_string:
no_string: returns (null)
object:
object: returns ptr: ADDRESS
no_object:
no_object: returns ptr: (nil)
statements: (1)
statements: returns void
statements: (0)
stay:
pass:
pass:
event: p
event: pn
n
b
x
statements: px
main: exits
)";

// The parameter is the start of a compile command: compiler, language, standard and options.
class Header : public ::testing::TestWithParam<const char*> {};

TEST_P(Header, CompilesWithoutWarningAndTracesInEverySetting) {
  const Sandbox box;
  for (const std::string setting : {"", "-DVR_BYNAME", "-DVR_PLAIN"}) {
    SCOPED_TRACE(setting);
    // With VR_PLAIN the macros must neither print nor refer to the library, so that build is
    // linked without -lvr.
    const bool is_plain = setting == "-DVR_PLAIN";
    box.must_run(GetParam() + " -Wall -Wextra -Werror -c \"$SOURCE/tests/runtime/macros.c\" "s +
                 setting);
    // must_run also demands status 0, which macros.c returns only if its checks of the returned
    // values hold.
    const std::string out =
        box.must_run(VR_LINKER " macros.o "s + (is_plain ? "" : "-lvr") + "; ./a.out");
    EXPECT_EQ(without_addresses(out), is_plain ? "" : kTrace);
  }
}

INSTANTIATE_TEST_SUITE_P(Compilers, Header,
                         ::testing::Values("gcc -std=c89 -pedantic -DPEDANTIC",
                                           "clang -std=c89 -pedantic -DPEDANTIC",
                                           "gcc -std=c17 -O2", "clang -std=c17 -O2",
                                           "g++ -x c++ -std=c++20 -pedantic -O2",
                                           "clang++ -x c++ -std=c++20 -pedantic -O2"));

TEST(Library, ExportsOnlyItsOwnNamesAndNeedsNeitherHeapNorCxx) {
  if (VR_IS_SANITIZED) GTEST_SKIP() << "the sanitizers bring symbols of their own";
  const Sandbox box;
  for (const std::string library : {"libvr.a", "libvr-notime.a"}) {
    box.must_run("cp \"$(cc -print-file-name=" + library + ")\" library.a");
    // Proves that nm can list the copy, so that the empty results below can't come from a failed
    // listing.
    EXPECT_THAT(box.must_run("nm -g --defined-only library.a"), HasSubstr(" vr_tickb\n"));
    // Uses run, as grep ends with status 1 when it finds nothing, which is the result wanted here.
    EXPECT_EQ(box.run("nm -jg --defined-only library.a | grep -v ^vr_").out, "");
    EXPECT_EQ(box.run("nm -ju library.a | grep -E '^_Z|__cxa|__gxx|alloc|sig|pthread'").out, "");
    EXPECT_EQ(box.run("nm -ju library.a | grep -E '^(str|mem|bcmp|bzero)'").out, "");
  }
}

}  // namespace
