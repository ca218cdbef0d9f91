# Short names for the everyday commands. The build itself is CMake: see CMakePresets.json.

JOBS ?= $(shell nproc)

.PHONY: run test check check-arm64 bench format packages clean

# Plays the game. Options go in ARGS: make run ARGS="--size 1920x1080"
run: build/release/build.ninja
	cmake --build --preset release --parallel $(JOBS) --target uptown content
	build/release/uptown $(ARGS)

test: build/release/build.ninja
	cmake --build --preset release --parallel $(JOBS)
	ctest --preset release --parallel $(JOBS) --no-tests=error --progress

# The leak checker cannot read the thread-locals that the software graphics driver leaves in the main thread, and can
# crash on them at the exit of a drawing test that has passed; the drawing tests run under the other checks alone.
check: build/sanitize/build.ninja
	scripts/format --check
	scripts/check-includes
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS) --no-tests=error --progress --exclude-regex '^DrawingTest\.'
	LSAN_OPTIONS=detect_leaks=0 ctest --preset sanitize --parallel $(JOBS) --no-tests=error --progress \
		--tests-regex '^DrawingTest\.'

# The same build for 64-bit Arm, its sample content written and its tests run under the emulator, and its content
# compared with x86's, which must be the same byte for byte. Slow.
check-arm64: build/release/build.ninja
	@scripts/install-packages --arm64
	cmake --preset arm64
	cmake --build --preset arm64 --parallel $(JOBS)
	cmake --build --preset release --parallel $(JOBS) --target content
	diff -r build/release/content build/arm64/content
	ctest --preset arm64 --parallel $(JOBS) --no-tests=error --progress

# Prints every figure, or those named in ARGS.
bench: build/release/build.ninja
	cmake --build --preset release --parallel $(JOBS) --target uptown-bench content
	build/release/uptown-bench $(ARGS)

format: packages
	scripts/format

packages:
	@scripts/install-packages

clean:
	rm -rf build

build/%/build.ninja: | packages
	cmake --preset $*
