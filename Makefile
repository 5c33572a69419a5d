# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= release
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-asan bench fuzz format format-check tidy clean sounds

all: build

deps:
	@bash scripts/deps.sh

# Only what `make run` runs: the game and the stand-in services. `make test`
# and `make bench` build the rest.
build: deps
	@echo "build: configuring the $(PRESET) build in build/$(PRESET)"
	@cmake --preset $(PRESET) >/dev/null
	@echo "build: compiling lumoro and lumoro-services (a first build takes a few minutes)"
	@cmake --build --preset $(PRESET) -j $(JOBS) --target lumoro lumoro-services
	@echo "build: build/$(PRESET)/src/lumoro and build/$(PRESET)/standin/lumoro-services are ready"

run: build
	@bash scripts/run.sh build/$(PRESET) $(ARGS)

test: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug -j $(JOBS)

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS (60 by default) under ASan and UBSan (clang).
fuzz:
	@bash scripts/deps.sh fuzz
	@bash scripts/fuzz.sh

bench: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)
	@bash scripts/bench.sh build/$(PRESET)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails on any file clang-format would change (CI runs it).
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

tidy:
	@cmake --preset debug >/dev/null
	@git ls-files 'engine/*.cpp' 'src/*.cpp' | xargs -P $(JOBS) -n 8 clang-tidy -p build/debug --quiet \
		--extra-arg=-Wno-unknown-warning-option

# Rebuilds content/sounds/*.wav from tools/soundgen (the files are committed).
sounds: build
	@cmake --build --preset $(PRESET) -j $(JOBS) --target soundgen
	@build/$(PRESET)/tools/soundgen/soundgen content/sounds

clean:
	@rm -rf build
