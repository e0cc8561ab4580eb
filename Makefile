# Two entry points: `make run` plays the game, `make test` runs every test.
JOBS ?= $(shell nproc)
RELEASE_DIR := build
TEST_DIR := build-test
# The data tools need Debian's python3 (python3-cairo, python3-numpy).
PYTHON ?= /usr/bin/python3

.PHONY: run test build deps bench fuzz clean data

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DQUILLBECK_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target quillbeck

run: build
	@bash tools/run-game.sh $(RELEASE_DIR)/bin/quillbeck

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLBECK_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) --timeout 300

# Draws, synthesises and writes everything in data/ again (tools/make-data.sh
# lists the tools); the output is committed, so a rerun leaves the tree
# unchanged, and a test checks that.
data: deps
	PYTHON=$(PYTHON) bash tools/make-data.sh data

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLBECK_TESTS=OFF -DQUILLBECK_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@bash tools/run-benchmarks.sh build-bench/bin

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUILLBECK_TESTS=OFF -DQUILLBECK_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	@bash tools/run-fuzzers.sh build-fuzz/bin $(or $(RUNS),200000)

clean:
	rm -rf $(RELEASE_DIR) $(TEST_DIR) build-bench build-fuzz build-tsan
