#!/usr/bin/env bash
# Checks that every #include "folder/..." under src/ points to the file's own layer or one below it.
# (Widget headers in the QtCore-only libraries are refused by the build itself: those libraries do not
# see the QtWidgets headers.)
set -euo pipefail
cd "$(dirname "$0")/../src"
features="golfers_courses handicap_views round_card round_list statistics"
declare -A allowed=(
  [model]="model"
  [handicap]="handicap model"
  [platform]="platform model"
  [session]="session handicap model"
  [reports]="reports session platform handicap model"
  [pickers]="pickers reports session platform handicap model"
  [shell]="shell $features pickers reports session platform handicap model"
)
for f in $features; do
  allowed[$f]="$features pickers reports session platform handicap model"
done
status=0
while IFS= read -r line; do
  file=${line%%:*}
  folder=${file%%/*}
  target=$(sed -E 's/.*#include "([a-z_0-9]+)\/.*/\1/' <<<"$line")
  [ "$folder" = main.cpp ] && continue
  if [[ " ${allowed[$folder]:-} " != *" $target "* ]]; then
    echo "layer violation: $line" >&2
    status=1
  fi
done < <(grep -rnE '#include "[a-z_0-9]+/' --include='*.h' --include='*.cpp' .  | sed 's#^\./##')
[ $status = 0 ] && echo "layers: every include points down"
exit $status
