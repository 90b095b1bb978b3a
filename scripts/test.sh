#!/bin/sh
# Builds and tests the kit in each checked configuration, then checks its style.
set -eu

sh scripts/need.sh cmake ninja-build g++ clang libclang-rt-dev clang-format clang-tidy \
  libgtest-dev libgmock-dev zlib1g-dev csmith libcsmith-dev

# A slimmed-down system installs packages without their documentation, and so without the examples.
if [ ! -f "${ZLIB_EXAMPLES:-/usr/share/doc/zlib1g-dev/examples}/zpipe.c" ]; then
  echo "Unpacking the examples of zlib1g-dev into build/zlib"
  mkdir -p build/zlib
  (cd build/zlib && apt-get download -qq zlib1g-dev && dpkg-deb -x zlib1g-dev_*.deb .)
  export ZLIB_EXAMPLES="$PWD/build/zlib/usr/share/doc/zlib1g-dev/examples"
fi

for preset in gcc sanitize dos; do
  echo "==== $preset"
  cmake --preset $preset --log-level=WARNING >/dev/null
  cmake --build build/$preset
  ctest --preset $preset --parallel "$(nproc)"
done

echo "==== style"
sh scripts/lint.sh
echo "All checks passed."
