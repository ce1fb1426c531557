# Quick start: `make run` builds and starts the calculator, `make test` runs every test.
JOBS ?= $(shell nproc)
GENERATOR := -G Ninja
RELEASE_DIR := build/release
TEST_DIR := build/test
ASAN_DIR := build/asan

.PHONY: deps configure-release build run test test-main test-asan bench clean

deps:
	@tools/install-deps

configure-release: deps
	cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release

build: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# Only the two programs, so that the first start does not wait for tests.
run: configure-release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target lzcalc lzcalc-eval
	$(RELEASE_DIR)/app/lzcalc

# Every test, headless: an optimised build with assertions, then the engine
# and model under AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	$(MAKE) test-main
	$(MAKE) test-asan

test-main:
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DLZCALC_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

test-asan:
	cmake -S . -B $(ASAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DLZCALC_SANITIZE=ON -DLZCALC_GUI=OFF -DLZCALC_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# Google Benchmarks of the engine and of a keystroke in the editor (offscreen),
# then lzcalc-eval against GNU bc.
bench: build
	$(RELEASE_DIR)/bench/engine_bench
	QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/bench/editor_bench
	bench/progress-bench $(RELEASE_DIR)/bench/progress_bench
	bench/compare-bc $(RELEASE_DIR)/cli/lzcalc-eval

clean:
	rm -rf build
