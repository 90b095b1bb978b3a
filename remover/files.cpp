#include "files.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "options.h"
#include "platform/interrupt.h"
#include "runtime/vocabulary.h"
#include "vr.h"

namespace {

constexpr std::size_t kLineSize = 1000;

struct Input {
  const char* name = nullptr;
  File file;
  std::array<char, kBlockSize> block;
  std::string_view unread;  // in the block
  std::string lookahead;    // what was read in search of a trigraph
  std::string line;
  bool at_line_start = true;
  std::string_view ready;  // `ch`, and the characters at hand after it
};

Input input;

File output;
std::array<char, kBlockSize> output_block;
std::size_t s_oc;

volatile std::sig_atomic_t interrupted;

// ---- The host's files ----

File raw_open(const char* name) {
  TRACEP("raw_open", printf("(%s)\n", name));
  return File::open(name);
}

File raw_creat(const char* name) {
  TRACEP("raw_creat", printf("(%s)\n", name));
  return File::create_new(name);
}

std::optional<std::size_t> raw_read(File& file, std::span<char> buffer) {
  TRACEP("raw_read", printf("(handle: %d, buffer: %p, n: %zu)\n", file.handle(),
                            static_cast<void*>(buffer.data()), buffer.size()));
  const std::optional count = file.read(buffer);
  TRACEP("raw_read", printf("returns %d\n", count ? static_cast<int>(*count) : -1));
  return count;
}

bool raw_write(const File& file, std::string_view text) {
  TRACEP("raw_write", printf("(handle: %d, buffer: %p, n: %zu)\n", file.handle(),
                             static_cast<const void*>(text.data()), text.size()));
  return file.write(text);
}

bool raw_close(File& file) {
  TRACEP("raw_close", printf("(%d)\n", file.handle()));
  return file.close();
}

// ---- Input ----

// The next block; at the end of the file, END_FILE.
[[gnu::noinline]] std::string_view read_block() {
  const std::optional count = raw_read(input.file, input.block);
  check_abort();  // the key also ends a read that is waiting
  if (!count) {
    std::printf("Can not read %s\n", input.name);
    sysabort();
  }
  if (*count == 0) return {&END_FILE, 1};
  return {input.block.data(), *count};
}

char get_raw() {
  if (input.unread.empty()) input.unread = read_block();
  const char character = input.unread.front();
  input.unread.remove_prefix(1);
  return character;
}

char peek_raw(std::size_t distance) {
  while (input.lookahead.size() <= distance) input.lookahead += get_raw();
  return input.lookahead[distance];
}

char get_tri() {
  const char first = peek_raw(0);
  if (first == '?' && peek_raw(1) == '?') {
    const std::size_t index = kTrigraphCodes.find(peek_raw(2));
    if (index != std::string_view::npos) {
      input.lookahead.clear();
      return kTrigraphMeanings[index];
    }
    std::printf("line %d: unknown trigraph ignored: ??%c\n", line_no, peek_raw(2));
  }
  input.lookahead.erase(0, 1);
  return first;
}

// Appends the next piece of the line to the line buffer.
void extend_line() {
  if (options.trigraphs) {
    input.line += get_tri();
    return;
  }
  if (input.unread.empty()) input.unread = read_block();
  const std::size_t length = std::min(input.unread.find('\n'), input.unread.size() - 1) + 1;
  input.line += input.unread.substr(0, length);
  input.unread.remove_prefix(length);
}

// The next line, or the next part of a long one.
std::string_view read_line() {
  input.line.clear();
  do {
    extend_line();
  } while (input.line.back() != '\n' && input.line.back() != END_FILE &&
           input.line.size() < kLineSize);
  return input.line;
}

[[gnu::noinline]] std::string_view get_line() {
  std::string_view text = read_line();
  for (; options.drop_include && input.at_line_start && text == kHeaderLine; text = read_line()) {
    ++line_no;
  }
  input.at_line_start = text.ends_with('\n');
  return text;
}

// ---- Output ----

// The output is closed first, or the abort would try to finish it.
[[noreturn]] void disk_full() {
  std::puts("Disk full");
  output.close();
  sysabort();
}

[[gnu::noinline]] void write_block() {
  if (!raw_write(output, {output_block.data(), std::exchange(s_oc, 0)})) disk_full();
}

}  // namespace

bool sysopen(const char* name) {
  TRACEP("sysopen", printf("(%s)\n", name));
  input = Input{};
  input.name = name;
  input.file = raw_open(name);
  if (!input.file.is_open()) return false;
  line_no = 1;
  skip_chars(0);
  return true;
}

void sysiclose() {
  TICK("sysiclose");
  if (input.file.is_open()) raw_close(input.file);
  ch = END_FILE;
}

void next_ch() {
  if (ch == END_FILE) return;
  if (ch == '\n') ++line_no;
  skip_chars(1);
}

std::string_view chars_at_hand() { return input.ready; }

// Only -i and -t need to see the input line by line.
void skip_chars(std::size_t count) {
  input.ready.remove_prefix(count);
  if (input.ready.empty()) [[unlikely]] {
    input.ready = options.drop_include || options.trigraphs ? get_line() : read_block();
  }
  ch = input.ready.front();
}

bool syscreat(const char* name) {
  TRACEP("syscreat", printf("(%s)\n", name));
  output = raw_creat(name);
  return output.is_open();
}

void syscput(char character) {
  TRACEP("syscput", printf("(%x = %c); s_oc=%zu\n", character & 0xff, character, s_oc));
  output_block[s_oc++] = character;
  if (s_oc == output_block.size()) write_block();
}

void sysnlput() {
  STAT("sysnlput");
  syscput('\n');
  check_abort();
}

void put_str(std::string_view text) {
  for (const char character : text) syscput(character);
}

void sysoclose() {
  TICK("sysoclose");
  if (!output.is_open()) return;
  put_str(text_file_end());
  write_block();
  if (!raw_close(output)) disk_full();
}

void sysabort() {
  TICK("sysabort");
  sysoclose();
  sysiclose();
  std::exit(EXIT_FAILURE);
}

void catch_interrupt() {
  on_interrupt([](int /*signal*/) { interrupted = 1; });
}

void check_abort() {
  if (interrupted == 0) return;
  std::puts("\nCompilation aborted by operator.");
  sysabort();
}
