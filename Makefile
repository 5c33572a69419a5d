# The two commands a newcomer needs: `make run` and `make test`.
PRESET ?= release
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-asan bench fuzz format tidy clean sounds

all: build

deps:
	@bash scripts/deps.sh

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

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

bench: build
	@bash scripts/bench.sh build/$(PRESET)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

tidy:
	@cmake --preset debug >/dev/null
	@git ls-files 'engine/*.cpp' 'src/*.cpp' | xargs clang-tidy -p build/debug --quiet

# Rebuilds content/sounds/*.wav from tools/soundgen (the files are committed).
sounds: build
	@build/$(PRESET)/tools/soundgen/soundgen content/sounds

clean:
	@rm -rf build
