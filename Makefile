# Everyday commands. Each one first installs whatever the machine is missing.
BUILD_TYPE ?= RelWithDebInfo
WERROR := $(if $(CI),ON,OFF)
CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSEISMIC_WERROR=$(WERROR)
SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: deps build run test format format-check bench fuzz package windows windows-package windows-test

deps:
	@scripts/install-deps

build: deps
	@$(CONFIGURE) -S . -B build >/dev/null
	@cmake --build build

# Only the program and what it needs: the tests are left to `make test`.
run: deps
	@$(CONFIGURE) -S . -B build >/dev/null
	@cmake --build build --target seismic2800
	@scripts/start-program build

test: deps format-check
	@$(CONFIGURE) -S . -B build >/dev/null
	@cmake --build build
	ctest --test-dir build --output-on-failure
	@# Everything once more, under AddressSanitizer with its leak checker and
	@# UndefinedBehaviorSanitizer: the engine, the windows, the reports and the program.
	@$(CONFIGURE) -DSEISMIC_SANITIZE=ON -DSEISMIC_BUILD_UI=ON -S . -B build-sanitize >/dev/null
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

# 64-bit Windows, cross-compiled here with MinGW-w64: build-windows/seismic2800.exe with
# everything it needs beside it. Qt for Windows is built once from Debian's sources
# into ~/.cache/seismic2800 (most of an hour the first time) and reused after that.
# The Qt folder is asked for when the configure line runs: make expands a whole recipe
# before its first line, and the folder's name depends on the host Qt the first line
# installs.
windows:
	@scripts/install-deps windows
	@nice scripts/build-qt-windows
	@cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -S packaging/render -B build-windows-tools >/dev/null
	@cmake --build build-windows-tools
	@cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DSEISMIC_WERROR=$(WERROR) \
		-DCMAKE_TOOLCHAIN_FILE=$$(scripts/build-qt-windows --prefix)/lib/cmake/Qt6/qt.toolchain.cmake \
		-DSEISMIC_HOST_TOOLS=$(CURDIR)/build-windows-tools \
		-DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/scripts/wine-run \
		-S . -B build-windows >/dev/null
	@cmake --build build-windows --target seismic2800

# build-windows/seismic2800-<version>-win64.zip and seismic2800-<version>-setup.exe
windows-package: windows
	@cmake --build build-windows --target windows_package

# The Windows build's tests under Wine, the same bits as Linux, and the installer.
windows-test: windows-package
	@scripts/test-windows
