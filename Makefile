# One-command set-up, build and test on a fresh Debian machine.
#   make test   install what is missing, build both presets, run every test
#   make demo   build, register the DLL in the project's Wine prefix, run the demo host
#               (DEMO_ARGS="21 DEU": the offer id and language code it shows; DEMO_ARGS="--advert 2 DEU":
#               a generic advert message instead; DEMO_ARGS="--tray" or "--exit": the tray offer at
#               the host's start, or the offer at its exit)
#   make bench  measure the SDK's DLL and the dictionary beside their peers and print the table
#               (BENCH_ARGS="--rounds 21": more rounds)
#   make fuzz   run every fuzzing harness for FUZZ_SECONDS each (default 60)
#   make soak   the long forms of the thread and load/unload tests

SHELL := /bin/bash
.ONESHELL:
.SILENT:
.SHELLFLAGS := -eo pipefail -c

ROOT      := $(CURDIR)
NATIVE    := $(ROOT)/build/native
WIN32DIR  := $(ROOT)/build/win32
BENCHDIR  := $(ROOT)/build/bench
SUDO      := $(if $(filter 0,$(shell id -u)),,sudo)
PACKAGES  := g++ cmake ninja-build python3 libgtest-dev googletest \
             g++-mingw-w64-i686-posix mingw-w64-tools libwine-dev wine wine32:i386 \
             xvfb xauth imagemagick locales-all
# Japanese dialogs in the screenshots need a font with kana and kanji.
PACKAGES  += fonts-ipafont-gothic
# Chinese dialogs in the screenshots need a font with hanzi.
PACKAGES  += fonts-wqy-microhei
# Wine's own fonts: Marlett draws the caption buttons' symbols.
PACKAGES  += fonts-wine
# The formatter that the format check runs.
PACKAGES  += clang-format
# The benchmark's peers and its native loops: GNU gettext's msgfmt and Google Benchmark.
PACKAGES  += gettext libbenchmark-dev
# The fuzzing harnesses: clang with libFuzzer and the sanitizer run-times.
PACKAGES  += clang libclang-rt-14-dev
FUZZDIR   := $(ROOT)/build/fuzz
FUZZ_SECONDS ?= 60

# The Wine environment is tools/wine-env.sh's: the build's own prefix, never one the caller's shell names.
unexport WINEPREFIX

.PHONY: all test demo bench deps build native win32 fuzz-build prefix check-layers check-format test-native test-fuzz test-wine \
        fuzz soak screenshots clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed$$' || echo "$$p"; done)
	if [ -n "$$missing" ]; then
	  echo "Installing: $$missing"
	  if ! dpkg --print-foreign-architectures | grep -qx i386; then $(SUDO) dpkg --add-architecture i386; fi
	  $(SUDO) apt-get update -q
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing
	fi

$(NATIVE)/build.ninja: | deps
	cmake --preset native >/dev/null

$(WIN32DIR)/build.ninja: | deps
	cmake --preset win32 >/dev/null

native: deps $(NATIVE)/build.ninja
	cmake --build --preset native

win32: deps $(WIN32DIR)/build.ninja
	cmake --build --preset win32
	cmake --install $(WIN32DIR) >/dev/null

$(FUZZDIR)/build.ninja: | deps
	cmake --preset fuzz >/dev/null

fuzz-build: deps $(FUZZDIR)/build.ninja
	cmake --build --preset fuzz

build: native win32 fuzz-build

# The project's own 32-bit prefix, made once.
prefix: deps
	. $(ROOT)/tools/wine-env.sh
	brenthax_wine_env $(WIN32DIR)
	brenthax_wine_prefix

# Each product folder includes only itself and the folders below it.
check-layers:
	python3 $(ROOT)/tools/check-layers.py $(ROOT)

check-format: deps
	$(ROOT)/tools/check-format.sh

test-native: native
	rc=0; ctest --preset native >$(NATIVE)/ctest.log 2>&1 || rc=$$?
	grep -E -A30 'tests passed|tests failed|No tests' $(NATIVE)/ctest.log
	exit $$rc

# Every harness once over its seed corpus and its kept findings.
test-fuzz: fuzz-build
	rc=0; ctest --preset fuzz >$(FUZZDIR)/ctest.log 2>&1 || rc=$$?
	grep -E -A30 'tests passed|tests failed|No tests' $(FUZZDIR)/ctest.log
	exit $$rc

fuzz: fuzz-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) $(ROOT)/tools/run-fuzzers.sh $(FUZZDIR)

test-wine: win32 prefix
	$(ROOT)/tools/run-wine-tests.sh $(WIN32DIR)

test: deps
	rc=0
	$(MAKE) --no-print-directory check-layers || rc=1
	$(MAKE) --no-print-directory check-format || rc=1
	$(MAKE) --no-print-directory test-native || rc=1
	$(MAKE) --no-print-directory test-fuzz || rc=1
	$(MAKE) --no-print-directory test-wine || rc=1
	echo "== native:"; grep -E 'tests passed|tests failed' $(NATIVE)/ctest.log || true
	echo "== fuzz corpora:"; grep -E 'tests passed|tests failed' $(FUZZDIR)/ctest.log || true
	echo "== wine:";   grep -E 'tests passed|tests failed' $(WIN32DIR)/ctest.log || true
	exit $$rc

# The load/unload and thread tests with their long counts.
soak: win32 prefix
	BRENTHAX_SOAK=1 $(ROOT)/tools/run-wine-tests.sh $(WIN32DIR) -L soak --timeout 3600

demo: win32 prefix
	$(ROOT)/tools/run-demo.sh $(WIN32DIR) $(DEMO_ARGS)

# The benchmark's own prefix, so that its registrations and a fresh user's settings are its alone.
bench: win32
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	. $(ROOT)/tools/wine-env.sh
	WINEPREFIX=$(BENCHDIR)/wineprefix
	brenthax_wine_env $(BENCHDIR)
	brenthax_wine_locale en_US.UTF-8
	brenthax_wine_prefix
	brenthax_xvfb bash -c 'wineserver -p; rc=0; python3 -B "$$0" "$$@" || rc=$$?; wineserver -k; exit $$rc' \
	  $(ROOT)/tools/bench/bench.py --native $(BENCHDIR) --win32 $(WIN32DIR) --sdk $(ROOT)/build/sdk $(BENCH_ARGS)

screenshots: win32 prefix
	$(ROOT)/tools/screenshots.sh $(WIN32DIR)

clean:
	rm -rf $(ROOT)/build
