# The two commands of the README: `make run` builds and starts the game,
# `make test` builds and runs every test. Both install what is missing first.
# `make web` builds the browser page into $(WEB_BUILD)/site, `make run-web`
# serves it on this machine. `make release` makes the release of the commit
# checked out in dist/ (docs/PACKAGING.md).
BUILD ?= build
WEB_BUILD ?= build-web
WEB_CMAKE_FLAGS ?=
# e.g. CTEST_FLAGS="-L window" for the real-window tests alone
CTEST_FLAGS ?=
WEB_PORT ?= 8000
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60
# The commit `make release` releases, and where to.
COMMIT ?= HEAD
DIST ?= dist

.PHONY: run test build web run-web release bench measure measure-web fuzz sanitize deps-run deps-test \
        deps-web deps-release

run: deps-run
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS) --target kwibo
	cd data && ../$(BUILD)/src/kwibo

test: deps-test build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) $(CTEST_FLAGS)

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)

web: deps-web
	emcmake cmake -S web -B $(WEB_BUILD) $(WEB_CMAKE_FLAGS)
	cmake --build $(WEB_BUILD) -j$(JOBS)

run-web: web
	python3 tools/serve_page.py --port $(WEB_PORT) $(WEB_BUILD)/site

release: deps-release
	JOBS=$(JOBS) bash tools/make_release.sh $(COMMIT) $(DIST)

bench: deps-test build
	bash bench/run.sh $(BUILD)

measure: deps-test build
	bash bench/measure.sh $(BUILD)

measure-web: deps-test build
	bash bench/web_measure.sh $(WEB_BUILD) $(BUILD)

fuzz: deps-test
	bash tools/fuzz.sh $(FUZZ_SECONDS)

sanitize: deps-test
	bash tools/sanitize.sh $(CTEST_FLAGS)

deps-run:
	@bash tools/install-deps.sh run

deps-test:
	@bash tools/install-deps.sh test

deps-web:
	@bash tools/install-deps.sh web

deps-release:
	@bash tools/install-deps.sh release
