# The two commands of the README: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test build bench measure fuzz sanitize deps-run deps-test

run: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS) --target kwibo
	cd data && ../$(BUILD)/src/kwibo

test: deps-test build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)

bench: deps-test build
	bash bench/run.sh $(BUILD)

measure: deps-test build
	bash bench/measure.sh $(BUILD)

fuzz: deps-test
	bash tools/fuzz.sh $(FUZZ_SECONDS)

sanitize: deps-test
	bash tools/sanitize.sh

deps-run:
	@bash tools/install-deps.sh run

deps-test:
	@bash tools/install-deps.sh test
