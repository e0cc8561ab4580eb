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

# Draws, synthesises and writes everything in data/ again; the output is
# committed, so a rerun leaves the tree unchanged.
data: deps
	$(PYTHON) tools/make-start-images.py data/images
	$(PYTHON) tools/make-movies.py data/movies
	$(PYTHON) tools/make-game-images.py data
	$(PYTHON) tools/make-fonts.py data
	$(PYTHON) tools/make-sounds.py data
	$(PYTHON) tools/make-levels.py data
	$(PYTHON) tools/make-goods-images.py data
	$(PYTHON) tools/make-conveyer-images.py data
	$(PYTHON) tools/make-conveyer-sounds.py data
	$(PYTHON) tools/make-dialog-images.py data
	$(PYTHON) tools/make-dialog-sounds.py data
	$(PYTHON) tools/make-endless-images.py data
	$(PYTHON) tools/make-endless-sounds.py data
	$(PYTHON) tools/make-hud-images.py data
	$(PYTHON) tools/make-hud-sounds.py data
	$(PYTHON) tools/make-menu-images.py data
	$(PYTHON) tools/make-customer-images.py data
	$(PYTHON) tools/make-customer-sounds.py data
	$(PYTHON) tools/make-mainmenu-images.py data
	$(PYTHON) tools/make-menu-sounds.py data
	$(PYTHON) tools/make-clock-mistake-images.py data
	$(PYTHON) tools/make-clock-mistake-sounds.py data
	$(PYTHON) tools/make-owner-images.py data
	$(PYTHON) tools/make-owner-sounds.py data
	$(PYTHON) tools/make-badge-images.py data
	$(PYTHON) tools/make-map-images.py data
	$(PYTHON) tools/make-checkout-images.py data
	$(PYTHON) tools/make-checkout-sounds.py data
	# Level layout: the store decorations of each department.
	$(PYTHON) tools/make-decoration-images.py data
	# Goodie boxes and storage.
	$(PYTHON) tools/make-goodie-images.py data
	$(PYTHON) tools/make-goodie-sounds.py data
	$(PYTHON) tools/make-helper-images.py data
	# Belt stopper: its goodie box per belt orientation and its buttons.
	$(PYTHON) tools/make-beltstopper-images.py data
	# Adverts: the ad signs, placards, flying icons and box labels.
	$(PYTHON) tools/make-ad-images.py data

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
