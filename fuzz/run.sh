#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/, writes their seeds and runs each target for a
# short time: PARVANE_FUZZ_SECONDS each (7 by default, about a minute in all). A target that finds a
# fault stops the script, with its report and the input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${PARVANE_FUZZ_SECONDS:-7}
dir=build-fuzz
cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >&2
cmake --build "$dir" --parallel "$(nproc)" >&2
"$dir/make_seeds" "$dir/corpus"
mkdir -p "$dir/artifacts"
for target in fuzz_codecs fuzz_settings fuzz_courses fuzz_golfers fuzz_rounds fuzz_range fuzz_notes; do
  log="$dir/artifacts/$target.log"
  if ! "$dir/$target" -max_total_time="$seconds" -artifact_prefix="$dir/artifacts/$target-" \
       "$dir/corpus/$target" >"$log" 2>&1; then
    cat "$log"
    echo "$target found a fault" >&2
    exit 1
  fi
  echo "$target: $(grep -E '^Done' "$log" || echo 'done')"
done
