// The report of statistics: a row for each active tracepoint, in order of name, with its counts
// and their shares of the totals.
#include "runtime/report.h"

#include <span>

#include "runtime/events.h"
#include "runtime/output.h"
#include "runtime/table.h"
#include "runtime/timer.h"

namespace {

constexpr int TIME_ADJUST = 0;
constexpr int kNameWidth = 20;

// vr_dump must complete every total before the first row is printed, since print_row divides by
// it; percent_sum then grows row by row.
struct Column {
  const char* title;
  int title_width;
  long vr_tracepoint::*field;
  long total = 0;
  long percent_sum = 0;
};

// The records that have been active in some report, linked through `rnext` in order of name.
vr_tracepoint* report_list;

void enlist(vr_tracepoint& record) {
  vr_tracepoint** link = &report_list;
  while (*link != nullptr && vr_compare((*link)->name, record.name) < 0) link = &(*link)->rnext;
  // A record listed by an earlier report is still linked. Linking it again would point its rnext
  // at itself, and the walk in vr_dump would never end.
  if (*link == &record) return;
  record.rnext = *link;
  *link = &record;
}

// A tracepoint that is switched on gets a row even with all counts at zero; times2 alone does not
// earn one.
bool has_row(const vr_tracepoint& record) {
  return record.ticks != 0 || record.times1 != 0 || record.tracing;
}

// A long double holds a hundred times any count without overflow.
long percentage(long value, long total) {
  // The cast cuts the fraction off: 1 of 3 gives 33, so three equal rows add up to 99 and not 100.
  return total == 0 ? 0 : static_cast<long>(100.0L * value / total);
}

const char* state_name(const vr_tracepoint& record) { return record.tracing ? "ON\n" : "OFF\n"; }

void print_header(std::span<const Column> columns) {
  vr_sout_right(kNameWidth, "tracepoints");
  vr_sout(" ");
  for (const Column& column : columns) vr_format("%*s     ", column.title_width, column.title);
  vr_sout("tracing\n\n");
}

void print_row(const vr_tracepoint& record, std::span<Column> columns) {
  vr_sout_right(kNameWidth, record.name);
  vr_sout(" ");
  for (Column& column : columns) {
    const long value = record.*column.field;
    const long percent = percentage(value, column.total);
    column.percent_sum += percent;
    vr_format("%8ld = %3ld%% ", value, percent);
  }
  // The newline in the state counts towards the width, which leaves eight visible columns.
  vr_sout_right(9, state_name(record));
}

void print_totals(std::span<const Column> columns) {
  vr_sout_right(kNameWidth, "TOTALS:");
  for (const Column& column : columns) {
    // The space leads here but trails in print_row, so the counts still line up.
    vr_format(" %8ld   %3ld%%", column.total, column.percent_sum);
  }
  vr_sout("\n\n");
}

void print_wildcards() {
  vr_sout_right(kNameWidth, "Wildcards");
  vr_sout("  tracing\n\n");
  // Newest first, the order in which starts_traced tries them.
  for (const vr_tracepoint* wild = vr_wildcards; wild != nullptr; wild = wild->next) {
    vr_sout_right(kNameWidth, wild->name);
    vr_sout("  ");
    vr_sout_right(8, state_name(*wild));
  }
}

}  // namespace

// The records keep their old rnext; enlist overwrites it before linking them in again.
void vr_empty_report() { report_list = nullptr; }

void vr_dump() {
  vr_settle_time();
  std::array all_columns{Column{"ticks", 12, &vr_tracepoint::ticks},
                         Column{"times1", 12, &vr_tracepoint::times1},
                         Column{"times2", 10, &vr_tracepoint::times2}};
  // Without timing only the first column is shown, so ticks must stay first.
  const std::span<Column> columns{all_columns.data(), kTiming ? all_columns.size() : 1};
  for_each_tracepoint([&](vr_tracepoint& record) {
    for (Column& column : columns) column.total += record.*column.field;
    if (has_row(record)) enlist(record);
  });

  vr_sout("\n\nReport of statistics:\n\n");
  print_header(columns);
  for (const vr_tracepoint* record = report_list; record != nullptr; record = record->rnext) {
    // The list outlives a report, and vr_clear may have zeroed a listed record since.
    if (has_row(*record)) print_row(*record, columns);
  }
  print_totals(columns);
  vr_format("TIME_ADJUST is %d\n\n", TIME_ADJUST);
  print_wildcards();
}

void vr_clear() {
  // Time already passed is credited first, so that it is wiped too and not counted after the
  // clearing.
  vr_settle_time();
  for_each_tracepoint([](vr_tracepoint& record) {
    record.ticks = 0;
    record.times1 = 0;
    record.times2 = 0;
  });
}
