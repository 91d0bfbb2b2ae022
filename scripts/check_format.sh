#!/usr/bin/env bash
# Checks that every C++ file in the repository is laid out as .clang-format says; fails on any difference.
# To format a file: clang-format -i <file>
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "format: every file as .clang-format says"
