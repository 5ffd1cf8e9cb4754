# Set-up, build and tests in one step each; see README.md.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# make WERROR=ON treats warnings as errors, as CI does.
WERROR ?= OFF

.PHONY: deps build run test asan-test bench fuzz screenshot clean

deps:
	scripts/install-deps core ui

build: deps
	cmake --preset default -DNOMORIKA_WERROR=$(WERROR)
	cmake --build --preset default -j $(JOBS)

run: build
	build/app/nomorika-loan

test: build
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
	bench/startup.py build-bench/bench/startup_probe

fuzz:
	scripts/install-deps core fuzz
	cmake --preset fuzz -DNOMORIKA_WERROR=$(WERROR)
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus
	build-fuzz/fuzz/methods_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build-fuzz/ \
	    build-fuzz/corpus fuzz/corpus

screenshot: build
	scripts/install-deps gui-test
	scripts/with-xvfb scripts/screenshots build/app/nomorika-loan

clean:
	rm -rf build build-asan build-bench build-fuzz
