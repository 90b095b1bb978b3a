# A thin front for CMake and the scripts.
.PHONY: all demo test bench fuzz format clean
MAKEFLAGS += --no-print-directory

all:
	@sh scripts/build.sh
demo: all
	@. build/env.sh && mkdir -p build/demo && cd build/demo && sh ../../scripts/demo.sh
test:
	@sh scripts/test.sh
bench: all
	@. build/env.sh && mkdir -p build/bench && cd build/bench && sh ../../bench/run.sh
fuzz:
	@sh scripts/fuzz.sh
format:
	@sh scripts/lint.sh --fix
clean:
	rm -rf build
