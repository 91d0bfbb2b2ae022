#!/usr/bin/env bash
# Runs the tests of the code that shares work out to threads (the round history rebuild, handicap_tests) in a
# ThreadSanitizer build (build-tsan/); fails on any data race it reports.
set -euo pipefail
cd "$(dirname "$0")/.."
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARVANE_SANITIZE_THREADS=ON -DPARVANE_BENCH=OFF)
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-tsan -G Ninja "${flags[@]}" >/dev/null
cmake --build build-tsan --parallel "$(nproc)" --target handicap_tests >/dev/null
TSAN_OPTIONS="halt_on_error=1 exitcode=66" build-tsan/tests/handicap_tests --gtest_brief=1
echo "threads: no data race in handicap_tests"
