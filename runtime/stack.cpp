// The first hundred calls have a frame each. Deeper calls are only tallied, routine by routine,
// which is enough to match their exits and to share out their time, at any depth.
#include "runtime/stack.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/output.h"

long vr_depth;

namespace {

constexpr long kFrames = 100;

std::array<vr_tracepoint*, kFrames> vr_stack;

struct Tally {
  vr_tracepoint* record;
  long calls;
};

// The routines with open calls beyond the frames, in the order of their outermost such call.
std::array<Tally, kPoolSize> tallies;
Tally* tallies_end = tallies.data();

vr_tracepoint** frames_end() { return vr_stack.data() + std::min(vr_depth, kFrames); }

// The routine that is running. Beyond the frames that is a guess: the last one to get there.
vr_tracepoint* running_routine() {
  return vr_depth <= kFrames ? frames_end()[-1] : tallies_end[-1].record;
}

// Runs at most once per tick of the clock, so the cost of a call does not grow with its depth.
[[gnu::cold, gnu::noinline]] void credit(vr_tracepoint* top, long ticks) {
  const auto has_frame_before = [](vr_tracepoint** end, const vr_tracepoint* record) {
    return std::any_of(vr_stack.data(), end, [=](auto* frame) { return frame == record; });
  };
  top->times1 += ticks;
  for (vr_tracepoint** frame = vr_stack.data(); frame != frames_end(); ++frame) {
    if (!has_frame_before(frame, *frame)) (*frame)->times2 += ticks;
  }
  for (const Tally* tally = tallies.data(); tally != tallies_end; ++tally) {
    if (!has_frame_before(frames_end(), tally->record)) tally->record->times2 += ticks;
  }
}

[[noreturn, gnu::cold]] void mismatch(const char* name) {
  vr_sout3("vr_ret: Entry/Exit mismatch at exit point ", name, "\n");
  vr_sout2("Check for missing or misnamed exit macros.\n", "Dump of call stack: \n\n");
  for (const Tally* tally = tallies_end; tally != tallies.data();) {
    vr_sout2((--tally)->record->name, "\n");
  }
  for (vr_tracepoint** frame = frames_end(); frame != vr_stack.data();) {
    vr_sout2((*--frame)->name, "\n");
  }
  vr_sout("\n");
  std::exit(EXIT_FAILURE);
}

// The newest tally whose record passes the test, or null.
Tally* find_tally(auto test) {
  for (Tally* tally = tallies_end; tally != tallies.data();) {
    if (test((--tally)->record)) return tally;
  }
  return nullptr;
}

[[gnu::cold, gnu::noinline]] void push_beyond_frames(vr_tracepoint* record) {
  if (Tally* tally = find_tally([=](auto* other) { return other == record; })) {
    ++tally->calls;
  } else {
    *tallies_end++ = {record, 1};
  }
}

[[gnu::cold, gnu::noinline]] vr_tracepoint* pop_beyond_frames(const char* name, long ticks) {
  Tally* tally = find_tally([=](auto* record) { return vr_equal(record->name, name); });
  // Calls nest, so the tallies must run out newest first.
  if (tally == nullptr || (tally->calls == 1 && tally + 1 != tallies_end)) mismatch(name);
  if (ticks != 0) credit(tally->record, ticks);
  if (--tally->calls == 0) --tallies_end;
  --vr_depth;
  return tally->record;
}

}  // namespace

void vr_credit(long ticks) {
  if (ticks != 0 && vr_depth > 0) credit(running_routine(), ticks);
}

void vr_push(vr_tracepoint* record, long ticks) {
  vr_credit(ticks);
  if (vr_depth < kFrames) {
    vr_stack[vr_depth] = record;
  } else {
    push_beyond_frames(record);
  }
  ++vr_depth;
}

vr_tracepoint* vr_pop(const char* name, long ticks) {
  if (vr_depth > kFrames) return pop_beyond_frames(name, ticks);
  vr_tracepoint* top = vr_stack[vr_depth - 1];
  if (!vr_equal(top->name, name)) mismatch(name);
  if (ticks != 0) credit(top, ticks);
  --vr_depth;
  return top;
}
