# The two set-up commands: `make play` and `make test`; both install what is missing first.
.PHONY: deps play test bench asan clang clean

deps:
	@bash deps/install.sh

build/debug/build.ninja build/release/build.ninja build/asan/build.ninja build/clang/build.ninja: | deps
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

clean:
	rm -rf build
