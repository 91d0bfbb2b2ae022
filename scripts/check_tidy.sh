#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every source file under src/, in parallel, with the
# compile commands of a finished build (build/, or the folder given); fails on any finding.
#   bash scripts/check_tidy.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [ ! -f "$dir/compile_commands.json" ]; then
  echo "check_tidy: no $dir/compile_commands.json; build first (scripts/build.sh)" >&2
  exit 2
fi
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
if [ -z "$runner" ]; then
  echo "check_tidy: run-clang-tidy not found (scripts/install-deps.sh installs clang-tidy)" >&2
  exit 2
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# The compile commands are GCC's: clang does not know its warning options -Wlogical-op and -Wduplicated-cond.
"$runner" -p "$dir" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option "$PWD/src/" >"$log" 2>&1 ||
  status=$?
# Keep the findings, without the colours and the progress lines.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE '^(clang-tidy(-[0-9]+)? |[0-9]+ warnings? generated\.|Suppressed [0-9]+ warnings|Use -header-filter|Enabled checks:|$)' || true
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -cE '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ' || true)
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
  echo "check_tidy: $findings finding(s) under src/" >&2
  exit 1
fi
echo "tidy: no findings under src/"
