#!/bin/sh
# Checks the sources with clang-format and clang-tidy. With --fix, formats them instead.
# The C programs that the tests and the demo feed to the tools keep their own layout.
set -eu

code="runtime platform exerciser instrumenter remover comparer bench"
sources=$(find $code -name '*.[ch]' -o -name '*.cpp'; find tests -name '*.h' -o -name '*.cpp' -o -name driver.c)

if [ "${1:-}" = --fix ]; then
  exec clang-format -i $sources
fi
clang-format --dry-run --Werror $sources

# A tool's sources are in the compilation database twice, so both of its builds are checked.
find $code tests -name '*.cpp' | sort -r |
  xargs -n 1 -P "$(nproc)" clang-tidy -p build/dos --quiet --extra-arg=-fno-caret-diagnostics
