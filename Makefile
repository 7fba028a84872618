# The front door. Each goal first installs what is missing.
JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && echo 8 || echo $$n)
PAGE ?=

.PHONY: setup build test fuzz run bench check-windows check-package check-window check-library tidy format format-check clean

setup:
	@bash tools/setup.sh

build: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

test: setup
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Every fuzz target of tests/fuzz (clang's libFuzzer under the address and
# undefined-behaviour sanitizers) for FUZZ_SECONDS each, FUZZ_JOBS at a time.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4

fuzz: setup
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	bash tests/fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_JOBS)

run: build
	./build/release/gallery $(if $(PAGE),--page $(PAGE))

# Optimised, against plain Qt in the same run; a row above its limit says OVER.
bench: build
	./build/release/bench/vormika_bench

# The library's own sources compiled for 64-bit Windows (MinGW), warnings as
# errors; nothing is linked, as the platform's toolkit is not here.
check-windows: setup
	cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DVORMIKA_LIBRARY_ONLY=ON >/dev/null
	cmake --build build/windows -j $(JOBS)

# The installed package, used from outside with find_package by the README's
# example, which runs in a virtual X server.
check-package: build
	bash tools/check_package.sh

# The gallery's edit form worked from the keyboard in a virtual X server.
check-window: build
	bash tools/check_window.sh

# Public headers that compile alone, and a library that needs no Qt itself.
check-library: build
	bash tools/check_library.sh

# clang-tidy with the checks of .clang-tidy over the project's own sources
# (not what the build generates); any finding fails, as .clang-tidy makes
# every warning an error. It reads the compile
# commands of the sanitize build, which it builds first for the generated
# headers.
TIDY_FOLDERS := bench|composition|editforms|examples|files|host|images|include|lists|options|platform|resources|support|tests

tidy: setup
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)
	run-clang-tidy -p build/sanitize -j $(JOBS) -quiet -extra-arg=-Wno-unknown-warning-option \
	  '^$(CURDIR)/($(TIDY_FOLDERS))/'

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
