#!/usr/bin/env bash
# Installs, on a Debian 12 machine, whatever the build, the tests and the program need and is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev poppler-utils fonts-liberation2
          xvfb openbox x11-utils xdotool # a virtual screen with a window manager: tests/support/run_under_openbox.sh
          clang libclang-rt-dev   # clang and its libFuzzer runtime: the fuzz targets under fuzz/
          clang-format clang-tidy) # scripts/check_format.sh, scripts/check_tidy.sh
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
