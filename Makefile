# Set-up, build and tests in one step each; see README.md.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# make WERROR=ON treats warnings as errors, as CI does.
WERROR ?= OFF

.PHONY: deps test-deps build run test asan-test bench fuzz screenshot package package-check windows windows-core clean

deps:
	scripts/install-deps core ui
test-deps:
	scripts/install-deps core ui gui-test

build: deps
	cmake --preset default -DNOMORIKA_WERROR=$(WERROR)
	cmake --build --preset default -j $(JOBS)

run: build
	build/app/nomorika-loan

test: test-deps build
	ctest --preset default -j $(JOBS)

asan-test: deps
	cmake --preset asan -DNOMORIKA_WERROR=$(WERROR)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	build-bench/bench/core_bench
	build-bench/bench/ui_bench
	bench/startup.py build-bench/bench/startup_probe build-bench/bench/startup_floor

fuzz:
	scripts/install-deps core fuzz
	cmake --preset fuzz -DNOMORIKA_WERROR=$(WERROR)
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus
	build-fuzz/fuzz/methods_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/ \
	    build-fuzz/corpus fuzz/corpus

screenshot: build
	scripts/install-deps gui-test screenshot
	XVFB_SCREEN=1920x1080 scripts/with-xvfb scripts/screenshots build/app/nomorika-loan ja
	XVFB_SCREEN=1920x1080 scripts/with-xvfb scripts/screenshots build/app/nomorika-loan en

# A Debian package in build/packages/; the check unpacks it and runs the
# acceptance test on the unpacked program.
package: build
	scripts/install-deps package
	cd build && cpack
	dpkg-deb --info build/packages/nomorika-loan_*.deb

package-check: test-deps package
	tests/acceptance/run-package build/packages/nomorika-loan_*.deb build/tests/bell_listener

# The program and its zip for 64-bit Windows, tested under Wine (scripts/windows);
# windows-core: only the core and its tests, without Qt, as CI does.
windows:
	JOBS=$(JOBS) WERROR=$(WERROR) scripts/windows
windows-core:
	JOBS=$(JOBS) WERROR=$(WERROR) scripts/windows core

clean:
	rm -rf build build-asan build-bench build-fuzz
