# Two commands do everything on a fresh Debian machine: `make run` and `make test`.
JOBS  ?= $(shell nproc)
ARGS  ?=
# make bench FILTER='Fill|Lock' runs only the matching benchmarks.
FILTER ?=
BUILD ?= build

RELEASE_DIR := $(BUILD)/release
ASAN_DIR    := $(BUILD)/asan
TSAN_DIR    := $(BUILD)/tsan
FUZZ_DIR    := $(BUILD)/fuzz
APP         := $(RELEASE_DIR)/app/tintwell-paint

.PHONY: setup build run test bench fuzz format install deb levels clean web web-setup web-serve web-test \
        web-bench

setup:
	@scripts/setup.sh

$(RELEASE_DIR)/build.ninja: | setup
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: setup $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	$(APP) $(ARGS)

$(ASAN_DIR)/build.ninja: | setup
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTINTWELL_SANITIZE=ON -DTINTWELL_WERROR=ON

$(TSAN_DIR)/build.ninja: | setup
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTINTWELL_TSAN=ON -DTINTWELL_WERROR=ON

# Every test under ASan + UBSan (with the layering and format checks), then the
# tests labelled "threads" once more under ThreadSanitizer.
# Once the web build is configured (`make web` did it), its browser tests
# run here too.
test: setup $(ASAN_DIR)/build.ninja $(TSAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) $(ARGS)
	cmake --build $(TSAN_DIR) -j $(JOBS) --target thread_tests
	cd $(TSAN_DIR) && ctest --output-on-failure -j $(JOBS) -L threads $(ARGS)
	@if [ -e $(WEB_ST_DIR)/build.ninja ]; then $(MAKE) --no-print-directory web-test ARGS=; fi

bench: build
	$(RELEASE_DIR)/bench/tintwell-bench $(if $(FILTER),'--benchmark_filter=$(FILTER)') $(ARGS)

$(FUZZ_DIR)/build.ninja: | setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWELL_FUZZ=ON

# Runs each fuzzer for FUZZ_SECONDS on a copy of its seed corpus.
FUZZ_SECONDS ?= 60
fuzz: setup $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	scripts/run-fuzzers.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The formatter the format test uses (scripts/setup.sh names it).
CLANG_FORMAT := $(shell sed -n 's/^clang_format=//p' scripts/setup.sh)
format: setup
	git ls-files '*.h' '*.cpp' | xargs $(CLANG_FORMAT) -i

# make install PREFIX=/opt/tintwell: the release app and its content into
# PREFIX (bin/, share/); builds only what is installed.
PREFIX ?= /usr/local
install: setup $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tintwell-paint content
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# The Debian package of the release app: build/release/tintwell-paint_<version>_<arch>.deb
# (sudo apt install ./build/release/tintwell-paint_*.deb).
deb: setup $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tintwell-paint content
	cd $(RELEASE_DIR) && rm -f tintwell-paint_*.deb && cpack -G DEB

# Rewrites the README's level list from the DEPS lists.
levels: setup $(ASAN_DIR)/build.ninja
	cmake --build $(ASAN_DIR) --target levels

# ---- the web build: the same app in a browser (see web/README.md) ----
WEB_DIR    := $(BUILD)/web
# The libraries are kept per user, keyed by the script that builds them, so
# every checkout on the machine (and CI's fresh clones) builds them once.
WEB_DEPS_KEY := $(shell sha256sum scripts/web/build-libs.sh | cut -c1-16)
WEB_DEPS   ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/tintwell-paint/web-deps-$(WEB_DEPS_KEY)
WEB_ST_DIR := $(WEB_DIR)/st
WEB_MT_DIR := $(WEB_DIR)/mt
WEB_SITE   := $(WEB_DIR)/site
PORT       ?= 8080
export NODE_PATH := /usr/share/nodejs

# Emscripten, chromium and a deb-src entry, then the libraries from Debian's
# source packages (once: a second run returns at once), then the test tools.
web-setup:
	@scripts/setup-web.sh
	@JOBS=$(JOBS) scripts/web/build-libs.sh $(WEB_DEPS) st
	@JOBS=$(JOBS) scripts/web/build-libs.sh $(WEB_DEPS) mt
	@[ -e web/tests/node_modules/puppeteer-core ] || (cd web/tests && npm ci --no-audit --no-fund)

$(WEB_ST_DIR)/build.ninja: | web-setup
	emcmake cmake -S . -B $(WEB_ST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DTINTWELL_WEB_DEPS=$(abspath $(WEB_DEPS))/st

$(WEB_MT_DIR)/build.ninja: | web-setup
	emcmake cmake -S . -B $(WEB_MT_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	    -DTINTWELL_WEB_DEPS=$(abspath $(WEB_DEPS))/mt -DTINTWELL_WEB_THREADS=ON

# The site: plain static files in build/web/site; the content is what the
# native build renders.
web: web-setup $(RELEASE_DIR)/build.ninja $(WEB_ST_DIR)/build.ninja $(WEB_MT_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target content
	cmake --build $(WEB_ST_DIR) -j $(JOBS)
	cmake --build $(WEB_MT_DIR) -j $(JOBS)
	scripts/web/make-site.sh $(WEB_SITE) $(RELEASE_DIR)/content $(WEB_ST_DIR) $(WEB_MT_DIR)

# Serves the site on http://localhost:$(PORT)/ with the headers that give it threads.
web-serve: web
	node web/serve.mjs $(WEB_SITE) --port $(PORT)

# The browser tests: Debian's chromium, headless.
web-test: web
	cd web/tests && TINTWELL_WEB_SITE=$(abspath $(WEB_SITE)) node --test --test-concurrency=1 $(ARGS)

# The budgets in headless chromium, with threads and without: download,
# first frame, fills against the native build, a painting frame, memory.
web-bench: web
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tintwell-fill-budget
	node web/bench/budgets.mjs $(RELEASE_DIR)/bench/tintwell-fill-budget
	node web/bench/budgets.mjs $(RELEASE_DIR)/bench/tintwell-fill-budget --plain

clean:
	rm -rf $(BUILD)
