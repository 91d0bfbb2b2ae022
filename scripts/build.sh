#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with PARVANE_SANITIZE=1).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${PARVANE_SANITIZE:-0}" = 1 ]; then
  dir=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DPARVANE_SANITIZE=ON -DPARVANE_BENCH=OFF)
fi
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Build output goes to stderr, so that callers can take the folder name from stdout.
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >&2
cmake --build "$dir" --parallel "$(nproc)" >&2
echo "$dir"
