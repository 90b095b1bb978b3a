/*
 * Gathers text in one shared block that goes to the output file whenever it fills, so sysoclose
 * must come last to write the partly filled remainder.
 */
#include "io/output.h"

#include <array>
#include <utility>

#include "base/tracing.h"
#include "io/diagnostics.h"
#include "platform/file.h"

namespace {

File out_file;
std::array<char, kBlockSize> out_block;
std::size_t out_count;

// The output is closed first, or the abort that follows would try to finish it.
[[noreturn]] void disk_full() {
  out_file.close();
  fatal("Disk full");
}

void raw_write() {
  TRACE_ROUTINE();
  // The count is reset before the result is known, so the block counts as empty even when the
  // write fails.
  if (!out_file.write({out_block.data(), std::exchange(out_count, 0)})) disk_full();
}

}  // namespace

bool syscreat(const char* name) {
  TRACE_ROUTINE();
  out_file = File::overwrite(name);
  return output_is_open();
}

bool output_is_open() { return out_file.is_open(); }

void sys_write(std::string_view text) {
  while (!text.empty() && output_is_open()) {
    // There is room for at least one character here, because a block that fills is written at
    // once.
    const std::size_t count = text.copy(&out_block[out_count], out_block.size() - out_count);
    text.remove_prefix(count);
    out_count += count;
    if (out_count == out_block.size()) raw_write();
  }
}

void sysoclose() {
  TRACE_ROUTINE();
  if (!output_is_open()) return;
  sys_write(text_file_end());
  raw_write();
  if (!out_file.close()) disk_full();
}
