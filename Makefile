# Everyday commands. Each one first installs whatever the machine is missing.
BUILD_TYPE ?= RelWithDebInfo
WERROR := $(if $(CI),ON,OFF)
CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSEISMIC_WERROR=$(WERROR)
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: deps build run test format format-check bench fuzz package

deps:
	@scripts/install-deps

build: deps
	@$(CONFIGURE) -S . -B build >/dev/null
	@cmake --build build

run: build
	@scripts/start-program build

test: deps format-check
	@$(CONFIGURE) -S . -B build >/dev/null
	@cmake --build build
	ctest --test-dir build --output-on-failure
	@# The engine once more, under AddressSanitizer and UndefinedBehaviorSanitizer.
	@$(CONFIGURE) -DSEISMIC_SANITIZE=ON -DSEISMIC_BUILD_UI=OFF -S . -B build-sanitize >/dev/null
	@cmake --build build-sanitize
	ctest --test-dir build-sanitize --output-on-failure

format:
	@clang-format -i $(SOURCES)

format-check:
	@clang-format --dry-run --Werror $(SOURCES)

bench: deps
	@cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEISMIC_BENCH=ON -S . -B build-bench >/dev/null
	@cmake --build build-bench
	@scripts/run-benchmarks build-bench

fuzz:
	@scripts/install-deps fuzz
	@CXX=clang++ cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEISMIC_FUZZ=ON -DSEISMIC_BUILD_UI=OFF -S . -B build-fuzz >/dev/null
	@cmake --build build-fuzz
	@scripts/run-fuzzers build-fuzz

# The Debian package of an optimised build: build-package/seismic2800_<version>_<arch>.deb
package: deps
	@cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEISMIC_WERROR=$(WERROR) -S . -B build-package >/dev/null
	@cmake --build build-package --target package
