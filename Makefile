# Tumblekin's front door.
#   make play   set up what is missing, build, make the placeholder assets, open the game
#   make test   set up what is missing, build with sanitizers, run every test; then build the
#               library without SDL (as a phone builds it) and run its tests
#   make build  the Release tree in build/
#   make bench  the benchmarks (Release)

DEBIAN_PACKAGES := build-essential cmake ninja-build pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
  libtinyxml2-dev nlohmann-json3-dev zlib1g-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  fonts-dejavu-core fonts-ipafont-gothic espeak-ng default-jdk-headless \
  libpng-dev libfreetype-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri

JOBS ?= $(shell nproc)
CMAKE_GENERATOR := Ninja

.PHONY: setup build test play bench clean

# Installs the Debian packages that are missing (as root; otherwise prints the line to run).
setup:
	@missing=""; \
	for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Run: sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

build: setup
	cmake -S . -B build -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release -DTUMBLEKIN_TESTS=OFF
	cmake --build build -j $(JOBS)

test: setup
	cmake -S . -B build-test -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTUMBLEKIN_SANITIZE=ON -DTUMBLEKIN_BENCH=OFF
	cmake --build build-test -j $(JOBS)
	cd build-test && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)
	@# Without SDL it cannot make the placeholder pack: it plays on the one made above.
	cmake -S . -B build-nosdl -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DTUMBLEKIN_SDL=OFF -DTUMBLEKIN_BENCH=OFF -DTUMBLEKIN_ASSET_DIR=$(CURDIR)/build-test/assets
	cmake --build build-nosdl -j $(JOBS)
	cd build-nosdl && ctest --output-on-failure -j $(JOBS)

play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./build/desktop/tumblekin; \
	else \
	  echo "No display: running the scripted demo headless; screenshots go to build/demo/."; \
	  mkdir -p build/demo && ./build/desktop/tumblekin --headless --script desktop/demo.tks --out build/demo; \
	fi

bench: setup
	cmake -S . -B build -G $(CMAKE_GENERATOR) -DCMAKE_BUILD_TYPE=Release -DTUMBLEKIN_TESTS=OFF -DTUMBLEKIN_BENCH=ON
	cmake --build build -j $(JOBS)
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build build-test build-nosdl
