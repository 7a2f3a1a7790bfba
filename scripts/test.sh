#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: an optimised build and a build
# with the address and undefined-behaviour sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup-deps.sh

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

bash scripts/build.sh build RelWithDebInfo
ctest --test-dir build --output-on-failure --parallel "$jobs"

bash scripts/build.sh build-asan Asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

# The input readers under libFuzzer (clang only): a short run from the seed inputs.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUOREL_BUILD_BENCHMARKS=OFF
cmake --build "$root/build-fuzz" --parallel "$jobs" --target VeskalInputFuzzer ModelArchiveFuzzer SettingsStoreFuzzer
ctest --test-dir "$root/build-fuzz" -R 'Fuzzer\.Smoke' --output-on-failure --parallel 2
