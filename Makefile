# Tumblekin's front door.
#   make play   set up what is missing, build, draw the asset pack, open the game
#   make test   set up what is missing, build with sanitizers, run every test; then build the
#               library without SDL (as a phone builds it) and run its tests
#   make build  the Release tree in build/
#   make bench  the benchmarks (Release)
#   make contact-sheet  the pack's contact sheets in build/contact-sheets/ (one per scene and family)
#   make web    the page: the game for a browser (Emscripten, WebGL) in build-web/site/
#   make serve  serves that page on http://127.0.0.1:$(WEB_PORT)/
#   make fuzz   every fuzz target for FUZZ_SECONDS each (clang; FUZZ_TARGET=name runs one)
#   make monkey a long seeded random player on the sanitizer build (EVENTS=..., SEED=...,
#               CHECK_SCENES=1 to fail when a scene was never reached)
#
# Each target installs the Debian packages it needs and no more (as root; otherwise it prints
# the apt-get line to run), `make play` the least.

# Building the game and playing it: the compiler, CMake, SDL, the libraries it links, the
# OpenGL ES 2 drivers of its second renderer and the fonts it falls back on.
BUILD_PACKAGES := build-essential cmake ninja-build pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
  libtinyxml2-dev nlohmann-json3-dev zlib1g-dev libpng-dev libfreetype-dev \
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri \
  fonts-dejavu-core fonts-ipafont-gothic
# The asset pack generator's tools: every build makes the pack, so `make play` installs them.
PACK_PACKAGES := libcairo2-dev librsvg2-dev libimagequant-dev fonts-dseg \
  festival festvox-us-slt-hts libfluidsynth-dev fluid-soundfont-gm libmp3lame-dev
PLAY_PACKAGES := $(BUILD_PACKAGES) $(PACK_PACKAGES)
# The sanitizer build with its tests (GoogleTest, a JDK for the JVM host test, python3 for
# the scripted ones).
TEST_BUILD_PACKAGES := $(PLAY_PACKAGES) libgtest-dev libgmock-dev default-jdk-headless python3
# The page: Debian's Emscripten (which brings Node.js).
WEB_PACKAGES := $(PLAY_PACKAGES) emscripten
# Everything `make test` runs: the test build, the page, and the browser that plays it.
TEST_PACKAGES := $(sort $(TEST_BUILD_PACKAGES) $(WEB_PACKAGES) \
  chromium chromium-driver python3-selenium python3-pil)
BENCH_PACKAGES := $(PLAY_PACKAGES) libbenchmark-dev

# What `make fuzz` needs on top: clang and its libFuzzer runtime.
FUZZ_PACKAGES := clang libclang-rt-dev
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := $(patsubst tests/fuzz/fuzz_%.cpp,%,$(wildcard tests/fuzz/fuzz_*.cpp))
FUZZ_TARGET ?= $(FUZZ_TARGETS)

EVENTS ?= 100000
SEED ?= 1

JOBS ?= $(shell nproc)
# The build trees are the configure presets of CMakePresets.json: release and bench (build/),
# test (build-test/), nosdl (build-nosdl/), web (build-web/cmake/), fuzz (build-fuzz/).

# The asset folder the page packs: the pack drawn by the Release tree by default
# (make test packs the one its own build made).
WEB_ASSETS ?= build/assets
WEB_PORT ?= 8080
# Debian's emcc finds its JavaScript tools (acorn) through NODE_PATH.
EMSCRIPTEN_ENV := NODE_PATH=/usr/share/nodejs PKG_CONFIG_LIBDIR=$(CURDIR)/build-web/deps/lib/pkgconfig

.PHONY: setup setup-play setup-test-build setup-test setup-web setup-bench fuzz-setup build \
  test-build test play bench fuzz monkey web serve clean contact-sheet

# $(call install-missing,PACKAGES): installs the packages that are not installed yet.
define install-missing
@missing=""; \
for p in $(1); do \
  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
done; \
if [ -n "$$missing" ]; then \
  if [ "$$(id -u)" = 0 ]; then \
    echo "Installing:$$missing"; \
    apt-get -o DPkg::Lock::Timeout=600 update -qq && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $$missing; \
  else \
    echo "Missing packages. Run: sudo apt-get install -y$$missing"; exit 1; \
  fi; \
fi
endef

setup-play:
	$(call install-missing,$(PLAY_PACKAGES))
setup-test-build:
	$(call install-missing,$(TEST_BUILD_PACKAGES))
setup-test:
	$(call install-missing,$(TEST_PACKAGES))
setup-web:
	$(call install-missing,$(WEB_PACKAGES))
setup-bench:
	$(call install-missing,$(BENCH_PACKAGES))
# Everything a developer's targets use.
setup: setup-test setup-bench

# $(call preset,NAME): configures and builds the preset's tree.
define preset
cmake --preset $(1)
cmake --build --preset $(1) -j $(JOBS)
endef

build: setup-play
	$(call preset,release)

test-build: setup-test-build
	$(call preset,test)

test: setup-test test-build
	@# The browser test plays the page, packed with the pack this build drew.
	$(MAKE) --no-print-directory web WEB_ASSETS=build-test/assets
	ctest --preset test -j $(JOBS)
	@# Without SDL it cannot draw the pack: it plays on the one drawn above.
	$(call preset,nosdl)
	ctest --preset nosdl -j $(JOBS)

play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./build/desktop/tumblekin; \
	else \
	  echo "No display: running the scripted demo headless; screenshots go to build/demo/."; \
	  mkdir -p build/demo && ./build/desktop/tumblekin --headless --script desktop/demo.tks --out build/demo; \
	fi

# Every picture of the pack on sheets for people to look at: one per manifest section (a scene or
# a family of scenes) and one per painter's family, in build/contact-sheets/.
contact-sheet: build
	cmake --build --preset release --target contact_sheets

bench: setup-bench
	$(call preset,bench)
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The C libraries for WebAssembly are built once (build-web/deps); the game's own build is
# incremental like the others.
web: setup-web
	@if [ "$(WEB_ASSETS)" = "build/assets" ]; then \
	  cmake --preset release && cmake --build --preset release -j $(JOBS) --target asset_pack; \
	fi
	$(EMSCRIPTEN_ENV) web/build_deps.sh build-web/deps build-web/deps-work
	$(EMSCRIPTEN_ENV) emcmake cmake --preset web -DTUMBLEKIN_ASSET_DIR=$(abspath $(WEB_ASSETS))
	$(EMSCRIPTEN_ENV) cmake --build --preset web -j $(JOBS)
	@echo "The page is in build-web/site/: make serve, then open http://127.0.0.1:$(WEB_PORT)/"

serve:
	python3 web/serve.py --port $(WEB_PORT) --directory build-web/site

# The monkey for EVENTS events with seed SEED under ASan and UBSan; its script (which replays
# the run) and the scenes it reached go to build-test/monkey/. It prints how many of the scenes
# in tests/monkey/scenes.txt it reached and fails only on a crash or a sanitizer report;
# CHECK_SCENES=1 also fails it when one was never reached (make test's seeds check that).
monkey: test-build
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./build-test/desktop/tumblekin --monkey $(EVENTS) \
	  --seed $(SEED) --assets build-test/assets --out build-test/monkey \
	  $(if $(CHECK_SCENES),--expect-scenes,--scenes) tests/monkey/scenes.txt

# clang with libFuzzer: installed as root, otherwise the line to run is printed.
fuzz-setup:
	@if ! printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' | \
	    clang++ -x c++ -fsanitize=fuzzer -o /dev/null - >/dev/null 2>&1; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing: $(FUZZ_PACKAGES)"; \
	    apt-get -o DPkg::Lock::Timeout=600 update -qq && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $(FUZZ_PACKAGES); \
	  else \
	    echo "make fuzz needs clang with libFuzzer. Run: sudo apt-get install -y $(FUZZ_PACKAGES)"; exit 1; \
	  fi; \
	fi

# Each target runs FUZZ_SECONDS on its kept corpus (tests/fuzz/corpus/NAME, read only) and a
# working corpus in build-fuzz/corpus/NAME; what breaks it lands in build-fuzz/findings/NAME/
# (tests/fuzz/run_fuzzers.sh, which says which target runs and how long is left).
fuzz: setup-play fuzz-setup
	$(call preset,fuzz)
	@bash tests/fuzz/run_fuzzers.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_TARGET)

clean:
	rm -rf build build-test build-nosdl build-fuzz build-web
