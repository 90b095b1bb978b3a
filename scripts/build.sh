#!/bin/sh
# Builds the kit into build/.
set -eu

command -v cmake >/dev/null && command -v c++ >/dev/null || sh scripts/need.sh cmake g++
echo "Building the kit..."
[ -f build/Makefile ] || cmake --preset release --log-level=WARNING >/dev/null
cmake --build build --parallel "$(nproc)"
echo "The kit is built. To use it:  . build/env.sh"
