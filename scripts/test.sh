#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test; then builds the
# GUI-free core a second time with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs its tests; then runs every fuzz target for a short time from its seeds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/setup.sh"

jobs="$(nproc)"
bash "$here/scripts/build.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure -j"$jobs")

echo "== Core tests under AddressSanitizer and UndefinedBehaviorSanitizer"
san="$here/build-sanitize"
cmake -S "$here" -B "$san" -DLEX_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all" >/dev/null
cmake --build "$san" -j"$jobs"
(cd "$san" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")

echo "== Fuzz targets, a short run each"
bash "$here/scripts/fuzz.sh" --seconds 15 --jobs "$jobs" --fresh
