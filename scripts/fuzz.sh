#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for a time, at most a given
# number at once, each input limited to 1 s. Prints every target's executions and
# findings; fails when any target found something.
#
#   scripts/fuzz.sh [--seconds N] [--jobs J] [--fresh] [target ...]
#
# --seconds: time per target (default 600); --jobs: targets run at once (default 3);
# --fresh: start from the seed corpus in a temporary folder (what CI does) instead of the
# corpus kept in build-fuzz/corpus/ between runs. Findings go to build-fuzz/findings/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds=600
jobs=3
fresh=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --fresh) fresh=1; shift ;;
    *) targets+=("$1"); shift ;;
  esac
done

out="$here/build-fuzz"
cmake -S "$here" -B "$out" -DLEX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j"$(nproc)"
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$out"/fuzz/*_fuzz; do targets+=("$(basename "$exe")"); done
fi

seeds="$out/seeds"
rm -rf "$seeds"
python3 "$here/fuzz/make_seeds.py" "$seeds"
# The targets' own files, in memory where possible; removed at the end.
export LEXFUZZ_TMP="$(mktemp -d /dev/shm/lexfuzz.XXXXXX 2>/dev/null || mktemp -d)"
if [ "$fresh" -eq 1 ]; then
  corpus="$(mktemp -d)"
  trap 'rm -rf "$corpus" "$LEXFUZZ_TMP"' EXIT
else
  corpus="$out/corpus"
  trap 'rm -rf "$LEXFUZZ_TMP"' EXIT
fi
logs="$out/logs"
# Each run's findings in a folder of their own, so that earlier ones are kept.
findings="$out/findings/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$logs" "$findings"

run() {
  local t="$1"
  mkdir -p "$corpus/$t" "$findings/$t"
  # Leaks are looked for too; the core's tables are globals, so what a run keeps is no leak.
  "$out/fuzz/$t" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$t/" \
    "$corpus/$t" "$seeds/$t" >"$logs/$t.log" 2>&1 && echo 0 >"$logs/$t.rc" || echo $? >"$logs/$t.rc"
}

for t in "${targets[@]}"; do
  rm -f "$logs/$t.rc"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run "$t" &
done
wait

failed=0
total=0
printf '%-24s %14s %9s %s\n' target executions findings result
for t in "${targets[@]}"; do
  rc="$(cat "$logs/$t.rc" 2>/dev/null || echo 1)"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$t.log" | tail -1)"
  runs="${runs:-0}"
  found="$(find "$findings/$t" -type f | wc -l)"
  result=ok
  if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then
    result="FAILED (exit $rc, see $logs/$t.log)"
    failed=1
  fi
  total=$((total + runs))
  printf '%-24s %14s %9s %s\n' "$t" "$runs" "$found" "$result"
done
printf '%-24s %14s\n' total "$total"
exit "$failed"
