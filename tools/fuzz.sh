#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer (in build-fuzz/)
# and runs each of them from its committed seeds (fuzz/corpus/<target>/).
#
#   bash tools/fuzz.sh                  short run: 30 seconds per target (CI runs this)
#   bash tools/fuzz.sh long             long run: 10 million executions per target
#   bash tools/fuzz.sh long cp932 ...   only the targets named
#
# FUZZ_SECONDS (short) and FUZZ_RUNS (long) change the amounts. Inputs the
# fuzzer finds new go to build-fuzz/corpus/<target>/ and are reused by the
# next run; the committed seeds are only read. An input that breaks a target
# is saved in build-fuzz/findings/<target>/ and the script fails at the end,
# after every target has had its run. One input may take up to a minute (of
# wall time, generous for a loaded machine) before it counts as a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-short}"
shift || true
case "$mode" in
  short) limit=(-max_total_time="${FUZZ_SECONDS:-30}") ;;
  long) limit=(-runs="${FUZZ_RUNS:-10000000}") ;;
  *) echo "usage: bash tools/fuzz.sh [short|long] [target...]" >&2; exit 2 ;;
esac

bash tools/packages.sh clang-14 libclang-rt-14-dev
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DKANJI_FUZZ=ON -DKANJI_TESTS=OFF -DKANJI_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target kanji_fuzz

targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < build-fuzz/fuzz/targets.txt
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=()
summary=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  log="build-fuzz/findings/$t/last-run.log"
  echo "== fuzz_$t (${limit[*]})"
  if build-fuzz/fuzz/fuzz_$t "${limit[@]}" -timeout=60 -print_final_stats=1 \
       -artifact_prefix="build-fuzz/findings/$t/" \
       "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    result="clean"
  else
    result="FAILED (see $log)"
    failed+=("$t")
    grep -E "ERROR|check failed|Test unit written" "$log" || tail -20 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  summary+=("$(printf '%-20s %12s executions in %5s s  %s' "$t" "${runs:-?}" "${secs:-?}" "$result")")
done
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
