#!/bin/sh
# Runs AFL++ on sanitizer builds of the three tools, side by side, for FUZZ_SECONDS (600).
# What it finds is left in build/fuzz/findings/<campaign>/default/{crashes,hangs}.
set -eu
seconds=${FUZZ_SECONDS:-600}

sh scripts/need.sh cmake ninja-build clang libclang-rt-dev afl++
cmake --preset fuzz --log-level=WARNING >/dev/null
AFL_QUIET=1 cmake --build build/fuzz --target vrins vrins-fuzz vrstrip-fuzz vrcmp-fuzz

source=$PWD
cd build/fuzz
rm -rf findings seeds
mkdir -p findings seeds/source seeds/instrumented seeds/synonyms
tools=$PWD/bin

# The seeds include no system header, which would take most of each run.
for program in "$source"/tests/instrumenter/programs/*.c "$source"/examples/*.c; do
  name=$(basename "$program")
  grep -v '^#include' "$program" >"seeds/source/$name"
  "$tools/vrins" "seeds/source/$name" "seeds/instrumented/$name" -i >/dev/null 2>&1
done
cp "$source/tests/fuzz/macros.c" seeds/source
cp "$source/tests/runtime/macros.c" seeds/instrumented
printf '# names\nTICKB ENTER\n\n RETURN_INT\tLEAVE \nSTAT COUNT\n' >seeds/synonyms/names

export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1

# campaign <name> <seeds> <tool> <argument>...; the driver removes <name>.out before every run.
campaign() {
  name=$1 seeds=$2 tool=$3
  shift 3
  FUZZ_OUTPUT=$name.out afl-fuzz -V "$seconds" -t 2000 -x "$source/tests/fuzz/c.dict" \
    -i "seeds/$seeds" -o "findings/$name" -- "$tools/$tool-fuzz" "$@" >"findings/$name.log" 2>&1 &
}

plain=seeds/source/primes.c
traced=seeds/instrumented/primes.c
campaign vrins source vrins @@ /dev/null
campaign vrins-options source vrins @@ /dev/null -n -o -x
campaign vrins-synonyms synonyms vrins $plain /dev/null -f @@
campaign vrcmp instrumented vrcmp @@ $plain -s -v
campaign vrstrip instrumented vrstrip @@ vrstrip.out
campaign vrstrip-options instrumented vrstrip @@ vrstrip-options.out -i -n -t
campaign vrstrip-synonyms synonyms vrstrip $traced vrstrip-synonyms.out -f @@
echo "Fuzzing for $seconds seconds..."
wait

for log in findings/*.log; do
  statistics=${log%.log}/default/fuzzer_stats
  [ -f "$statistics" ] || { tail "$log"; exit 1; }
  awk -v name="$(basename "$log" .log)" '{ value[$1] = $3 } END {
    printf "%-18s %10d runs  %d crashes  %d hangs\n", name, value["execs_done"],
      value["saved_crashes"], value["saved_hangs"] }' "$statistics"
done
! find findings -path '*/crashes/id*' -o -path '*/hangs/id*' | grep .
