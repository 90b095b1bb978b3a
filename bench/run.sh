#!/bin/sh
# Measures the kit against its peers, side by side, in the current directory, with the kit on PATH.
set -eu
here=$(dirname "$0")
sh "$here/../scripts/need.sh" hyperfine time uftrace tcc unifdef

row() { # <what> <ours> <peer> <the peer's> <unit> <the limit of their ratio>
  awk -v what="$1" -v ours="$2" -v peer="$3" -v theirs="$4" -v unit="$5" -v limit="$6" 'BEGIN {
    printf "%-16s %7.1f %s   %-16s %7.1f %s   ratio %.2f  (limit %s)\n",
      what, ours, unit, peer, theirs, unit, ours / theirs, limit }'
}

# ---- The cost of a counted and timed call ----

cc -O2 "$here/calls.c" -lvr -o calls-vr
cc -O2 -pg -DVR_PLAIN "$here/calls.c" -o calls-pg

# The rounds take turns, so that a change in the machine's load meets all alike.
rm -f ./*.ns
for _ in 1 2 3 4 5; do
  ./calls-vr 2 30000000 | tail -n 1 >>shallow.ns
  ./calls-vr 90 30000000 | tail -n 1 >>deep.ns
  ./calls-pg 2 30000000 >>pg.ns
  uftrace record ./calls-pg 2 2000000 >>uftrace.ns
done
rm -rf uftrace.data* gmon.out
median() { sort -n "$1.ns" | sed -n 3p; }

row "a call" "$(median shallow)" "gcc -pg" "$(median pg)" ns 1.25
row "a call" "$(median shallow)" "uftrace record" "$(median uftrace)" ns 1/8
row "at depth 90" "$(median deep)" "at depth 2" "$(median shallow)" ns "about 1"

# ---- The tools, on 15 MB of source ----

awk -v functions=40000 -f "$here/source.awk" >large.c
awk -v functions=160000 -f "$here/source.awk" >larger.c
vrins large.c large_vr.c >/dev/null

milliseconds() { # <command>; diff's status is 1, so none is checked
  hyperfine -N -i --warmup 1 --runs 10 --prepare 'rm -f out' --export-csv times.csv "$1" \
    >/dev/null 2>&1
  awk -F, 'NR == 2 { print $4 * 1000 }' times.csv
}

vrins="vrins large.c out"
vrstrip="vrstrip large_vr.c out"
vrcmp="vrcmp large_vr.c large.c"
row vrins "$(milliseconds "$vrins")" "tcc -E" "$(milliseconds "tcc -E large.c -o out")" ms 1
row "4 times the size" "$(milliseconds "vrins larger.c out")" vrins "$(milliseconds "$vrins")" ms "about 4"
row vrstrip "$(milliseconds "$vrstrip")" "unifdef -DX" \
  "$(milliseconds "unifdef -DX -o out large_vr.c")" ms 1/3
row vrcmp "$(milliseconds "$vrcmp")" diff "$(milliseconds "diff large_vr.c large.c")" ms 1/2

for command in "$vrins" "$vrstrip" "$vrcmp"; do
  rm -f out
  /usr/bin/time -f %M -o memory.txt $command >/dev/null
  awk -v what="${command%% *}" '{ printf "%-16s %7.1f MiB at its peak  (limit 8)\n", what, $1 / 1024 }' memory.txt
done
rm -f out large*.c
