/*
 * Takes a C program through vrins and back through vrstrip, and compares what comes out.
 * expect_round_trip instruments prog.c, then either just compiles the result or, if there is a
 * script, builds both versions and compares their output, errors and status. Afterwards the
 * stripped copy and the source are split into tokens and matched in step, so a change of white
 * space between tokens passes. The files have fixed names in the caller's sandbox, and a later
 * trip there overwrites them.
 */
#include "tests/support/round_trip.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/ascii.h"

namespace {

using Tokens = std::vector<std::string_view>;

// The text must not be empty or start with white space.
std::size_t token_length(std::string_view text) {
  // Searches from 2, so that the star of the opening can't also close the comment.
  if (text.starts_with("/*")) return text.find("*/", 2) + 2;
  if (text.starts_with("//")) return std::min(text.find('\n'), text.size());
  std::size_t length = 1;
  if (is_id_char(text[0])) {
    while (length < text.size() && is_id_char(text[length])) ++length;
  } else if (is_quote(text[0])) {
    // A backslash takes the next character with it, so an escaped quote doesn't end the literal. A
    // newline does, which keeps a stray apostrophe from swallowing the lines below.
    while (text.at(length) != text[0] && text[length] != '\n') {
      length += text[length] == '\\' ? 2 : 1;
    }
    ++length;
  }
  return length;
}

// Comments count as tokens, and an operator as one token for each of its characters.
Tokens tokens_of(std::string_view text) {
  Tokens tokens;
  for (;;) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    if (text.empty()) return tokens;
    tokens.push_back(text.substr(0, token_length(text)));
    text.remove_prefix(tokens.back().size());
  }
}

// The stripped copy may have braces round a return that was the body of another statement.
void expect_same_tokens(const std::string& source, const std::string& stripped) {
  const Tokens expected = tokens_of(source);
  std::size_t next = 0;
  bool in_braces = false;
  for (const std::string_view token : tokens_of(stripped)) {
    // Past the end of the source this is empty, so a surplus token fails the comparison instead of
    // reading out of range.
    const std::string_view wanted = next < expected.size() ? expected[next] : "";
    // For "if (a) return 1;" the copy may read "if (a) { return 1; }". Neither brace advances
    // next.
    if (token == "{" && wanted == "return") {
      in_braces = true;
    } else if (token == "}" && in_braces) {
      in_braces = false;
    } else {
      ASSERT_EQ(token, wanted) << "in the stripped copy, before:\n"
                               << std::string_view{token.data()}.substr(0, 200);
      ++next;
    }
  }
  // Catches source tokens that are missing at the end of the copy.
  EXPECT_EQ(next, expected.size());
}

// Gives the last line a newline even if it had none, so both outputs must pass through here before
// they are compared.
std::string without_runtime_banner(const std::string& text) {
  std::istringstream lines{text};
  std::string rest;
  for (std::string line; std::getline(lines, line);) {
    if (!line.ends_with("Vantrel support routines version 1.7")) rest += line + '\n';
  }
  return rest;
}

// Both builds run under one name, in case the program prints it.
Result run_as_program(const Sandbox& box, const std::string& build, const std::string& script) {
  return box.run("cp " + build + " program; PROGRAM=./program\n" + script);
}

void expect_same_behaviour(const Sandbox& box, const Program& program) {
  box.build("prog", "-w " + program.cc_options, program.cc_options);
  box.build("prog_vr", "-w " + program.cc_options, "-lvr " + program.cc_options);
  const Result before = run_as_program(box, "prog", program.script);
  const Result after = run_as_program(box, "prog_vr", program.script);
  EXPECT_NE(before.out, "") << "the original shows nothing to compare";
  EXPECT_EQ(without_runtime_banner(after.out), without_runtime_banner(before.out));
  EXPECT_EQ(after.err, before.err);
  EXPECT_EQ(after.status, before.status);
}

}  // namespace

std::string expect_round_trip(const Sandbox& box, const Program& program) {
  const Result instrumented = box.run("vrins prog.c prog_vr.c -i " + program.vrins_options);
  EXPECT_EQ(instrumented.status, 0) << instrumented.err;
  // Without this, a vrins that merely copied its input would pass the whole trip.
  EXPECT_THAT(box.read("prog_vr.c"), ::testing::AnyOf(HasSubstr("TICK"), HasSubstr("TRACEP")));
  if (program.script.empty()) {
    box.must_run("cc -c -w prog_vr.c " + program.cc_options);
  } else {
    expect_same_behaviour(box, program);
  }
  // Removes the result of an earlier trip, which could otherwise be compared in place of a new
  // one.
  box.must_run("rm -f back.c; vrstrip prog_vr.c back.c -i -n");
  expect_same_tokens(box.read("prog.c"), box.read("back.c"));
  return instrumented.err;
}
