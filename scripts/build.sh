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
# Build output goes to stderr, so that callers can take the folder name from stdout.
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >&2
if ! cmake --build "$dir" --parallel "$(nproc)" >&2; then
  # A header that gained Q_OBJECT is sometimes not yet known to the moc step of an existing build
  # folder; regenerating the moc files once mends that.
  echo "Build failed; regenerating the moc files and building again" >&2
  rm -rf "$dir"/src/*_autogen "$dir"/tests/*_autogen "$dir"/bench/*_autogen
  cmake --build "$dir" --parallel "$(nproc)" >&2
fi
echo "$dir"
