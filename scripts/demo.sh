#!/bin/sh
# Takes a small program the whole way, in the current directory, with the kit on PATH.
# usage: demo.sh [compiler]
set -eu
compiler=${1:-cc}

step() { printf '\n# %s\n' "$1"; }
show() {
  printf '$ %s\n' "$1"
  eval "$1"
}

rm -f primes_back.c
cp "$(dirname "$0")/../examples/primes.c" .

step "Instrument examples/primes.c"
show "vrins primes.c primes_vr.c -i"
show "sed -n '/^static int is_prime/,/^}/p' primes_vr.c"

step "Compile it, and trace every routine"
show "$compiler primes_vr.c -lvr -o primes"
show "./primes 5 '++*'"

step "Count and time a longer run"
show "$compiler -DREPORT primes_vr.c -lvr -o primes"
show "./primes 1000000"

step "See what was changed"
show "vrcmp primes_vr.c primes.c"

step "Take the macros out again: no difference is left"
show "vrstrip primes_vr.c primes_back.c -i"
show "vrcmp primes_back.c primes.c"
