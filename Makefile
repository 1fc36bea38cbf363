# The two set-up commands: `make play` and `make test`; both install what is missing first.
.PHONY: deps play test bench asan clang tidy tidy-changed fuzz install uninstall clean \
  web-deps web serve-web web-test

# Where `make install` puts the game (XDG: ~/.local/bin, ~/.local/share/...).
PREFIX ?= $(HOME)/.local

deps:
	@bash deps/install.sh

build/debug/build.ninja build/release/build.ninja build/asan/build.ninja build/clang/build.ninja \
  build/fuzz/build.ninja: | deps
	cmake --preset $(word 2,$(subst /, ,$@)) >/dev/null

play: deps build/release/build.ninja
	cmake --build --preset release --target hexisle
	./build/release/hexisle $(ARGS)

test: deps build/debug/build.ninja
	cmake --build --preset debug
	ctest --preset debug

bench: deps build/release/build.ninja
	cmake --build --preset release --target hexisle_bench
	./build/release/bench/hexisle_bench $(ARGS)

asan: deps build/asan/build.ninja
	cmake --build --preset asan
	ctest --preset asan

clang: deps build/clang/build.ninja
	cmake --build --preset clang
	ctest --preset clang

# clang-tidy with .clang-tidy over the clang build's sources; TIDY_JOBS runs that many at once.
tidy: deps build/clang/build.ninja
	.ci/tidy

# Only the sources changed since HEXISLE_TIDY_BASE (default HEAD~1), working tree included.
tidy-changed: deps build/clang/build.ninja
	.ci/tidy --changed

# Each fuzz target for FUZZ_SECONDS (`FUZZ_SECONDS=60 make fuzz` for a short run), on the cores
# given (`taskset -c 12-14 make fuzz`).
FUZZ_SECONDS ?= 600
fuzz: deps build/fuzz/build.ninja
	cmake --build --preset fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tests/fuzz/run_fuzz.sh

install: deps build/release/build.ninja
	cmake --build --preset release --target hexisle hexisle_icons
	cmake --install build/release --prefix "$(PREFIX)"

uninstall:
	bash tools/uninstall.sh "$(PREFIX)"

clean:
	rm -rf build

# The page for phones in build/web (release); Emscripten and Chromium come from deps/web.txt.
# Debian's emcc runs the first node on PATH, which must find Debian's node modules.
WEB_ENV = NODE_PATH=/usr/share/nodejs
web-deps:
	@bash deps/install.sh deps/web.txt
	@bash deps/web-sources.sh build/web-deps/src

build/web-deps/build/build.ninja: | web-deps
	$(WEB_ENV) cmake --preset web >/dev/null

web: web-deps build/web-deps/build/build.ninja
	$(WEB_ENV) cmake --build --preset web

# Serves build/web on 127.0.0.1 (WEB_PORT, 8080 by default) and prints the address.
WEB_PORT ?= 8080
serve-web: web
	python3 tools/serve_web.py build/web $(WEB_PORT)

# The page in headless Chromium at phone size, driven by touch; screenshots in build/web-test.
web-test: web
	/usr/bin/python3 tests/web/browser_test.py --page build/web --out build/web-test
