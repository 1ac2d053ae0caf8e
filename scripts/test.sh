#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice:
# once as shipped and once under AddressSanitizer and UBSan; then every file
# reader's fuzz target for a bounded time (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
export TZ=Europe/Berlin

# The folders' layering (README.md, Layers) and the statutory values kept in
# rules/ before anything is built.
bash scripts/check_layers.sh
bash scripts/check_rule_values.sh
# Pages, effects and the chart read the run as numbers, never a window.
bash scripts/check_numbers.sh

bash scripts/build.sh build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300

# One clang tree carries both the sanitizer test run and the fuzz targets:
# every library is built with AddressSanitizer, UBSan and libFuzzer's
# coverage, the tests link the sanitizers, the fuzz targets libFuzzer too.
# -O1 keeps both the tests and the fuzzing quick.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/build.sh build-sanitize -DCMAKE_CXX_COMPILER=clang++ -DMEROVANT_SANITIZE=ON -DMEROVANT_FUZZ=ON \
  -DMEROVANT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" --timeout 600

# Every reader and writer round trip under libFuzzer, 30 s per target.
MEROVANT_FUZZ_TREE=build-sanitize bash scripts/fuzz.sh 30
