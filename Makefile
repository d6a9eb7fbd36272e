# Two entry points: `make run` and `make test`. Both install what is missing first.
PACKAGES := g++ cmake ninja-build qt6-base-dev qt6-svg-dev libasound2-dev libfontconfig-dev \
            fonts-wine fonts-liberation2 fonts-croscore fonts-dejavu-core libgtest-dev libbenchmark-dev xvfb xauth x11-utils \
            xdotool openbox qt6-translations-l10n \
            clang libclang-rt-14-dev
JOBS ?= $(shell nproc)

.PHONY: run test setup build build-test bench clean fuzz-smoke golden

run: build
	cd build && ./zanbor

test: build build-test fuzz-smoke
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

setup:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    if [ "$$(id -u)" = 0 ]; then \
	        apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	    else \
	        echo "Missing packages. Install them with:"; \
	        echo "  sudo apt-get install -y $$(echo $$missing)"; \
	        exit 1; \
	    fi; \
	fi

build: setup
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-test: setup
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZANBOR_TESTS=ON -DZANBOR_SANITIZE=ON
	cmake --build build-test -j $(JOBS)

# Makes the windows' golden pictures (tests/golden/) anew from the current build, after a deliberate
# change of how the windows look; review them (git diff) before committing.
golden: build-test
	cd build-test && ZANBOR_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen ./tests/test_e2e --gtest_filter='*Golden*'

# A bounded run of the settings fuzz target over its seed corpus; new inputs go to build-fuzz/corpus.
fuzz-smoke: setup
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=/usr/bin/clang++ -DZANBOR_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzz_settings
	mkdir -p build-fuzz/corpus
	build-fuzz/fuzz/fuzz_settings -max_total_time=30 -print_final_stats=1 build-fuzz/corpus fuzz/corpus/settings

# The figures that need real windows run on the X server in DISPLAY, else on a virtual one.
bench: setup
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZANBOR_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@if [ -n "$$DISPLAY" ]; then sh bench/run_all.sh; \
	else xvfb-run -a -s "-screen 0 1920x1080x24" sh bench/run_all.sh; fi

clean:
	rm -rf build build-test build-bench build-fuzz
