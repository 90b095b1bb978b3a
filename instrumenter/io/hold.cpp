// No character is copied as it is passed. The buffer keeps the main file's text as it was read, and
// moves a few marks along it:
//
//     base ... written ... start ... token ... sys_position() ... read ahead
//              |- released -|------- held -----|
#include "io/hold.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/markers.h"
#include "base/tracing.h"
#include "io/diagnostics.h"
#include "io/input.h"
#include "io/output.h"
#include "platform/ascii.h"

namespace {

constexpr std::size_t kHoldLimit = 1000;

std::string hold_buf;

// Positions in the main file.
std::size_t base;     // of the buffer's first character
std::size_t written;  // up to here the text has been written or dropped
std::size_t start;    // of the held text
std::size_t token;
std::size_t counted;  // the limit is measured from here

bool hold_mode = true;
bool pinned;

bool diverting;
std::string diverted;

std::string_view text_between(std::size_t from, std::size_t to) {
  return {hold_buf.data() + (from - base), to - from};
}

std::string_view held_text() { return text_between(start, sys_position()); }

std::size_t leading_white_space(std::string_view text) {
  return std::min(text.find_first_not_of(kWhiteSpace), text.size());
}

void emit(std::string_view text) {
  if (diverting) {
    diverted += text;
  } else {
    sys_write(text);
  }
}

void write_released() {
  if (written != start) emit(text_between(std::exchange(written, start), start));
}

// Only white space is let go. The rest stays held, however long: a macro written into the middle
// of a token or a comment would ruin the program.
[[gnu::cold]] void overflow() {
  counted += (sys_position() - counted - 1) / kHoldLimit * kHoldLimit;
  if (counted > start) syshrelease(leading_white_space(text_between(start, counted)));
  warn1("Hold buffer overflow");
}

[[maybe_unused]] void file_dump() {
  const std::string_view held = held_text();
  const std::string image = str_image(held);
  TRACEPN("file_dump", syssput(str_mcat("\nDump of hold buffer<", image, ">\n")));
  printf("\n\nDump of hold buffer:  hold_count = %zu\n<%s>\n\n", held.size(), image.c_str());
}

}  // namespace

void syshfeed(std::string_view block) {
  TRACE_ROUTINE();
  if (hold_mode) {
    syshcheck();
  } else {
    syshflush();
  }
  write_released();
  hold_buf.erase(0, written - base);
  base = written;
  hold_buf += block;
}

void syshflush() {
  TRACEP("syshflush", file_dump());
  syshcheck();
  counted = sys_position();
  if (!pinned) start = counted;
}

void syshmark() { token = sys_position(); }

void syshcheck() {
  if (sys_position() - counted > kHoldLimit && hold_mode) overflow();
}

Saved<bool> syshsuspend() { return {hold_mode, false}; }
Saved<bool> syshpin() { return {pinned, true}; }

void syssput(std::string_view text) {
  write_released();
  emit(text);
}

std::string_view syshlayout() { return text_between(start, std::max(start, token)); }

void syshrelease(std::size_t count) { start += count; }

void syshdrop(std::size_t count) {
  write_released();
  start += count;
  written = start;
}

void syshkill() {
  TRACEP("syshkill", file_dump());
  syshcheck();
  syshdrop(held_text().size());
  counted = start;
}

std::string_view syshnldel() {
  const std::string_view held = held_text();
  const std::size_t white = leading_white_space(held);
  const std::size_t last_newline = held.substr(0, white).rfind('\n');
  if (last_newline != std::string_view::npos) syshdrop(last_newline + 1);
  TRACEPN("syshnldel", file_dump());
  return held.substr(white);
}

void sys_divert() {
  write_released();
  if (!std::exchange(diverting, true)) diverted.clear();
}

std::string_view sys_undivert() {
  write_released();
  return std::exchange(diverting, false) ? std::string_view{diverted} : "";
}
