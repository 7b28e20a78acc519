# Korvane's entry points. `make run` and `make test` each set up the machine (scripts/bootstrap),
# build, and then start the program or run every test.

JOBS ?= $(shell nproc)
# Tests wait on X servers, buses and timers for much of their time, so `make test` runs twice as
# many at once as it has cores for compiling: on two cores the suite took 623-698 s at four jobs
# and 820 s at two.
TEST_JOBS ?= $(shell expr 2 \* $(JOBS))
BUILD_DIR ?= build/release
TEST_DIR ?= build/test
BENCH_DIR ?= build/bench
FUZZ_DIR ?= build/fuzz
# How long `make fuzz` runs each fuzz target; `make test` runs each for FUZZ_SMOKE_SECONDS.
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 5
CMAKE_COMMON = -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
# ccache keys on paths relative to the checkout, so a second clone of the project reuses the cache.
export CCACHE_BASEDIR = $(CURDIR)
export CCACHE_NOHASHDIR = 1
# Files compiled with a precompiled header are cached too (ccache refuses them otherwise).
export CCACHE_SLOPPINESS = pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: run test build build-test build-fuzz fuzz bench screenshots check-fit bootstrap clean format

bootstrap:
	@scripts/bootstrap

# The program only: the tests build with `make build-test`. The launcher is named by its file:
# ninja's short name `korvane` stands for the program's own file, libexec/korvane.
build: bootstrap
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) --parallel $(JOBS) --target korvane_program app/korvane

run: build
	@$(BUILD_DIR)/app/korvane

# Tests build with -Werror under AddressSanitizer and UndefinedBehaviorSanitizer, with clang:
# its sanitizer builds take half the processor time of GCC's. The program and the benchmarks
# build with GCC, whose vectorised maths the speech front end uses.
build-test: bootstrap
	@cmake -S . -B $(TEST_DIR) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DKORVANE_SANITIZE=ON -DKORVANE_WERROR=ON >/dev/null
	@cmake --build $(TEST_DIR) --parallel $(JOBS)

test: build-test build-fuzz
	@scripts/run-tests $(TEST_DIR) $(TEST_JOBS)
	@scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SMOKE_SECONDS)

# Every view's texts fit in each of the eleven interface languages (the tests check German, French
# and Japanese, the longest and the tallest).
FIT_LANGUAGES ?= de,fr,es,it,pt-BR,pl,uk,ja,ko,zh-Hans
check-fit: build-test
	@KORVANE_FIT_LANGUAGES=$(FIT_LANGUAGES) scripts/run-tests $(TEST_DIR) $(TEST_JOBS) -R '^Shard/ViewsFitShardTest'

# The libFuzzer targets under fuzz/, built with clang.
build-fuzz: bootstrap
	@cmake -S fuzz -B $(FUZZ_DIR) $(CMAKE_COMMON) -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_DIR) --parallel $(JOBS)

fuzz: build-fuzz
	@scripts/run-fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

# The benchmarks' peers (curl, sox, ...) are installed here only, not by `make run` or `make test`.
bench: bootstrap
	@scripts/bootstrap-bench
	@cmake -S . -B $(BENCH_DIR) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DKORVANE_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) --parallel $(JOBS)
	@for b in $(BENCH_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

# Every view with the interface in one language: `make screenshots SCREENSHOT_LANGUAGE=de` draws
# them in German into $(BUILD_DIR)/screenshots-de.
screenshots: build
	@KORVANE_SCREENSHOT_LANGUAGE=$(SCREENSHOT_LANGUAGE) cmake --build $(BUILD_DIR) --target screenshots

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
