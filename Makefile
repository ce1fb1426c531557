# Quick start: `make run` builds and starts the calculator, `make test` runs every test.
JOBS ?= $(shell nproc)
GENERATOR := -G Ninja
RELEASE_DIR := build/release
TEST_DIR := build/test
ASAN_DIR := build/asan
PACKAGE_DIR := build/package
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 600

.PHONY: deps configure-release build run package test test-main test-asan bench fuzz fuzz-coverage clean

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

# The Debian package lzcalc_<version>_amd64.deb, here: `apt install ./lzcalc_*.deb`.
# A package links lzcalc-eval to the system's ICU and GMP, so that their
# security updates reach it, and is built with Debian's hardening flags.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	cmake -S . -B $(PACKAGE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	  -DLZCALC_BENCH=OFF -DLZCALC_STATIC_EVAL=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(PACKAGE_DIR) -j $(JOBS) --target lzcalc lzcalc-eval lzcalc_desktop_files
	cd $(PACKAGE_DIR) && cpack
	cp $(PACKAGE_DIR)/lzcalc_*.deb .

# Every test, headless: an optimised build with assertions, then the engine
# and model under AddressSanitizer and UndefinedBehaviorSanitizer. CI runs
# this, so a compiler warning in our sources fails both builds (Qt's, ICU's
# and GoogleTest's headers are system headers, which the compiler leaves out).
test: deps
	$(MAKE) test-main
	$(MAKE) test-asan

test-main:
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DLZCALC_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

test-asan:
	cmake -S . -B $(ASAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DLZCALC_SANITIZE=ON -DLZCALC_GUI=OFF -DLZCALC_BENCH=OFF \
	  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# Google Benchmarks of the engine and of a keystroke in the editor (offscreen),
# then lzcalc-eval against GNU bc and against a plain GMP program, and the
# calculator's start to its first paint against a bare Qt window (Xvfb).
bench: build
	$(RELEASE_DIR)/bench/engine_bench
	QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/bench/editor_bench
	bench/progress-bench $(RELEASE_DIR)/bench/progress_bench
	bench/compare-bc $(RELEASE_DIR)/cli/lzcalc-eval
	bench/compare-gmp $(RELEASE_DIR)/cli/lzcalc-eval $(RELEASE_DIR)/bench/gmp_peer
	bench/first-paint $(RELEASE_DIR)/app/lzcalc

# libFuzzer with clang, AddressSanitizer and UndefinedBehaviorSanitizer: the
# evaluator and the state record decoder, FUZZ_SECONDS each, side by side.
# FUZZ_MERGE=--merge adds what they found to the committed corpus.
fuzz:
	tools/install-fuzz-deps
	cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
	  -DLZCALC_FUZZ=ON -DLZCALC_GUI=OFF -DLZCALC_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_expression fuzz_state_record
	tools/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_MERGE)

# Coverage of the engine and the state record code by the committed corpora.
fuzz-coverage:
	tools/install-fuzz-deps
	tools/fuzz-coverage build/fuzz-coverage

clean:
	rm -rf build
