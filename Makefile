# Quillmere: make run (build and play), make test (every test, as CI runs them),
# make bench (the full benchmarks), make fuzz (every fuzz harness for FUZZ_SECONDS,
# default 600), make install PREFIX=... (install the game).
BUILD ?= build
JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 600

.PHONY: all deps configure build run test bench fuzz install clean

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
	JOBS=$(JOBS) scripts/run-tests

# The benchmarks that draw need an X server: without a display they run under
# Xvfb (llvmpipe, LP_NUM_THREADS 4 unless set).
bench: build
	@export LP_NUM_THREADS=$${LP_NUM_THREADS:-4}; \
	run='for b in $$(cat $(BUILD)/benchmarks.txt); do echo "== $$b"; $(BUILD)/bench/$$b || exit 1; done'; \
	if [ -n "$$DISPLAY" ]; then bash -c "$$run"; \
	else xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$$run"; fi

fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) JOBS=$$(nproc) scripts/run-fuzz

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz
