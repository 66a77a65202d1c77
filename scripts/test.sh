#!/usr/bin/env bash
# Builds and runs every test twice: in the optimised build, and under
# AddressSanitizer + UndefinedBehaviorSanitizer; then fuzzes every fuzz
# target a little (a fixed number of runs from its seeds, fixed seed).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# tmux and, for the sixel and kitty plots in an X terminal, xterm and kitty
# on Xvfb with the keys typed by xdotool and screenshots taken by
# ImageMagick; clang for the fuzz targets.
"$top/scripts/setup.sh" tmux librsvg2-bin poppler-utils imagemagick python3-vtk9 python3-numpy \
  xterm kitty xvfb x11-utils xdotool xfonts-base \
  clang libclang-rt-14-dev
jobs=$(nproc)
for kind in release asan; do
  echo "== $kind build"
  "$top/scripts/build.sh" "$kind"
  echo "== $kind tests"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$top/build/$kind" --output-on-failure -j "$jobs"
done
echo "== fuzz stage"
"$top/scripts/fuzz.sh" smoke
