#include "io/input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/hold.h"
#include "io/output.h"

namespace {

struct sys_file {
  File f_handle;
  std::string f_name;
  int f_line = 0;               // saved while the file is suspended
  const char* f_ptr = nullptr;  // likewise
  std::size_t f_offset = 0;     // of the buffer, in the file's text
  std::size_t f_count = 0;      // characters in the buffer

  // A backslash kept from the last block, a block, and END_FILE twice: a reader may step onto the
  // second before it is put back on the first.
  std::array<char, 1 + kBlockSize + 2> f_buf{END_FILE, END_FILE};

  [[nodiscard]] const char* end() const { return f_buf.data() + f_count; }
};

std::array<sys_file, 1 + kMaxIncludeDepth> in_list;

// Whether the file at the bottom is copied to the output: the main file is, a synonym file is not.
bool echo;

// Pushed text grows from the end of this area towards its start.
std::array<char, 1 << 18> pushed_text;

sys_file& top() { return in_list[t_inlevel]; }

// Line numbers wrap around, so that no #line can make them overflow.
int add_lines(int line, int count) { return static_cast<int>(static_cast<long>(line) + count); }

// Reads the next block behind the characters not yet passed. False at the end of the file.
bool raw_read(sys_file& file) {
  TRACE_ROUTINE();
  const std::size_t kept = file.end() - in_ptr;
  file.f_offset += file.f_count - kept;
  file.f_buf[0] = *in_ptr;
  in_ptr = file.f_buf.data();

  const std::optional count = file.f_handle.read(std::span{file.f_buf}.subspan(kept, kBlockSize));
  if (!count) fatal("Read error");
  file.f_count = kept + *count;
  file.f_buf[file.f_count] = END_FILE;
  file.f_buf[file.f_count + 1] = END_FILE;
  if (echo && t_inlevel == 0) syshfeed({&file.f_buf[kept], *count});
  return *count > 0;
}

// Makes the next character of the file current, whether or not it begins a line splice.
void sysn1(sys_file& file) {
  in_ptr = std::min(in_ptr, file.end());
  if (in_ptr == file.end()) raw_read(file);
  ch = *in_ptr;
}

bool at_splice(sys_file& file) {
  if (ch != '\\') return false;
  if (in_ptr + 1 == file.end()) raw_read(file);
  return in_ptr[1] == '\n';
}

// Drops whatever pushed text is left, and goes on where the top file was suspended.
void resume_file() {
  expanding = false;
  in_ptr = top().f_ptr;
  sys_settle();
}

}  // namespace

void sys_settle() {
  if (expanding) {
    if (ch == END_FILE) resume_file();
    return;
  }
  sys_file& file = top();
  for (sysn1(file); at_splice(file); sysn1(file)) {
    in_ptr += 2;
    bump_line();
  }
}

bool sysopen(const std::string& name) {
  TRACE_ROUTINE();
  if (expanding) {
    err1("Macro expansion truncated following #include");
    resume_file();
  }
  if (t_inlevel == kMaxIncludeDepth) fatal("include files nested too deeply");
  File file = File::open(name.c_str());
  if (!file.is_open()) return false;

  if (t_inlevel < 0) {
    echo = output_is_open();
  } else {
    if (sys_accept('\n')) bump_line();
    top().f_line = t_line;
    top().f_ptr = in_ptr;
  }
  ++t_inlevel;
  top() = {.f_handle = std::move(file), .f_name = name};
  t_file = name;
  t_line = 0;
  in_ptr = top().f_buf.data();
  sys_push_text("\n");
  return true;
}

void sysiclose() {
  TRACE_ROUTINE();
  if (t_inlevel < 0) internal_err("sysiclose: Bad t_inlevel");
  top().f_handle.close();
  top().f_ptr = in_ptr;
  if (--t_inlevel < 0) return;
  t_file = top().f_name;
  t_line = top().f_line;
  resume_file();
}

// The newline that ends the directive is yet to be counted.
void sys_renumber(int next_line) { t_line = add_lines(next_line, -1); }

void sys_rename(std::string_view name) {
  t_file = name;
  top().f_name = name;
}

void bump_line() {
  syshcheck();
  t_line = add_lines(t_line, 1);
}

void sys_push_text(std::string_view text) {
  if (text.empty()) return;
  if (!expanding) {
    top().f_ptr = in_ptr;
    pushed_text.back() = END_FILE;
    in_ptr = &pushed_text.back();
    expanding = true;
  }
  const std::size_t room = in_ptr - pushed_text.data();
  if (text.size() > room) fatal("Macro expansion is too long");
  char* start = &pushed_text[room - text.size()];
  text.copy(start, text.size());
  in_ptr = start;
  ch = *in_ptr;
}

std::size_t sys_position() {
  if (!echo) return 0;
  const sys_file& main_file = in_list[0];
  const char* next = t_inlevel == 0 && !expanding ? in_ptr : main_file.f_ptr;
  return main_file.f_offset + (next - main_file.f_buf.data());
}
