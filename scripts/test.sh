#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test headless, three ways:
#   1. the normal build, which also builds the benchmarks so that they keep
#      compiling (they are not run here);
#   2. the viewing pipeline's fuzzer, the OBJ import's and the scene file's (clang,
#      libFuzzer), built and run over their seed corpora;
#   3. the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, leaks
#      included, in a second build folder.
# Extra arguments go to the first configuration.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen

build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQTZ8270_BENCH=ON "$@"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

fuzz=${FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DQTZ8270_FUZZ=ON -DQTZ8270_TESTS=OFF
cmake --build "$fuzz" --target qtz8270_fuzz
"$fuzz"/tests/fuzz/qtz8270_fuzz -runs=0 tests/fuzz/corpus
cmake --build "$fuzz" --target qtz8270_fuzz_obj
"$fuzz"/tests/fuzz/qtz8270_fuzz_obj -runs=0 tests/fuzz/corpus-obj
cmake --build "$fuzz" --target qtz8270_fuzz_cena
"$fuzz"/tests/fuzz/qtz8270_fuzz_cena -runs=0 tests/fuzz/corpus-cena

asan=${ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQTZ8270_SANITIZE=ON
cmake --build "$asan"
ctest --test-dir "$asan" --output-on-failure --parallel "$(nproc)"
