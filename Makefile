# Quillmere: make run (build and play), make test (every test), make bench.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build run test bench install clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/quillmere

test: deps
	scripts/run-tests

bench: build
	@for b in $$(cat $(BUILD)/benchmarks.txt); do echo "== $$b"; $(BUILD)/bench/$$b || exit 1; done

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) build-asan
