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

# Under a heavy load the leak checker's own thread can crash at a test's exit after the test has passed, so a test that
# fails is run once more; one that fails twice fails the check.
check: build/sanitize/build.ninja
	scripts/format --check
	scripts/check-includes
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS) --no-tests=error --progress --repeat until-pass:2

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
