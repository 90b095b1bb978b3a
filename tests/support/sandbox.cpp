/*
 * Runs shell commands in a temporary directory that lives as long as its Sandbox object. run
 * writes the commands to a script, lets sh execute it there, and reads status, output and errors
 * back; must_run and build rest on it. The capture files have fixed names, so each run replaces
 * those of the one before. The free functions make repetitive input and remove the parts of an
 * output that vary.
 */
#include "tests/support/sandbox.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

Sandbox::Sandbox() {
  std::string name = std::filesystem::temp_directory_path() / "vantrel-XXXXXX";
  // mkdtemp writes the final name over the X characters, so it needs the string's own buffer.
  if (mkdtemp(name.data()) == nullptr) std::abort();
  directory_ = name;
}

Sandbox::~Sandbox() { std::filesystem::remove_all(directory_); }

void Sandbox::write(const std::string& name, std::string_view text) const {
  std::filesystem::create_directories((directory_ / name).parent_path());
  std::ofstream{directory_ / name} << text;
}

std::string Sandbox::read(const std::string& name) const {
  // A missing file fails the test but doesn't stop it; the caller gets an empty string.
  EXPECT_TRUE(has(name)) << name << " is missing";
  std::ostringstream text;
  text << std::ifstream{directory_ / name}.rdbuf();
  return text.str();
}

bool Sandbox::has(const std::string& name) const { return exists(directory_ / name); }

Result Sandbox::run(const std::string& commands) const {
  // A sanitizer's own status would be 1, which the tools use too. Leaks of the C programs that the
  // tests compile are none of the kit's business.
  write(".script", ". '" VR_BINARY_DIR "/env.sh'; SOURCE='" VR_SOURCE_DIR
                   "'\n"
                   "export ASAN_OPTIONS=exitcode=99:detect_leaks=0 UBSAN_OPTIONS=exitcode=99\n" +
                       commands);
  // Input from /dev/null keeps a tool from waiting for a terminal. After 120 seconds timeout ends
  // the script, and the status is 124.
  const std::string line =
      "cd '" + directory_.string() + "' && timeout 120 sh .script </dev/null >.out 2>.err";
  const int status = std::system(line.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(".out"), read(".err")};
}

std::string Sandbox::must_run(const std::string& commands) const {
  // With set -e the first failing command ends the script, so an early failure can't hide behind a
  // later success.
  const Result result = run("set -e\n" + commands);
  EXPECT_EQ(result.status, 0) << commands << '\n' << result.out.substr(0, 2000) << result.err;
  return result.out;
}

// Only the link needs the build's own compiler, whose sanitizers the library may call.
void Sandbox::build(const std::string& program, const std::string& flags,
                    const std::string& libraries) const {
  // The libraries follow the object, because a linker takes from an archive only what is already
  // wanted.
  must_run("cc -c " + flags + " " + program + ".c -o " + program + ".o\n" VR_LINKER " " + program +
           ".o " + libraries + " -o " + program);
}

std::string repeat(std::string_view text, int count) {
  std::string result;
  for (; count > 0; --count) result += text;
  return result;
}

// For example, "a@ " with a count of 3 gives "a0 a1 a2 ".
std::string numbered(std::string_view text, int count) {
  std::string result;
  for (int number = 0; number < count; ++number) {
    for (const char character : text) {
      result += character == '@' ? std::to_string(number) : std::string{character};
    }
  }
  return result;
}

// Without a newline, npos + 1 wraps to 0 and the whole text comes back.
std::string after_banner(const std::string& text) { return text.substr(text.find('\n') + 1); }

std::string without_addresses(std::string text) {
  for (std::size_t start = 0; (start = text.find("0x", start)) != std::string::npos;) {
    // An address at the very end makes the search return npos, and replace then stops at the end
    // of the text. The new word contains no "0x", so the loop moves on.
    text.replace(start, text.find_first_not_of("0123456789abcdef", start + 2) - start, "ADDRESS");
  }
  return text;
}
