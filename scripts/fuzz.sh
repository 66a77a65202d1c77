#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ (built here by scripts/build.sh fuzz).
#
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer flags]
#       fuzzes one target (for example prob_input_fuzz) for SECONDS (0: no
#       limit), from its seeds in fuzz/corpus/TARGET, growing the corpus
#       build/fuzz/corpus/TARGET; an input that fails is written to
#       build/fuzz/findings/ and the script exits non-zero.
#   scripts/fuzz.sh smoke
#       the short stage of scripts/test.sh: every target a fixed number of
#       runs from its committed seeds, with a fixed seed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" clang libclang-rt-14-dev
"$top/scripts/build.sh" fuzz >/dev/null
bin="$top/build/fuzz/fuzz"
findings="$top/build/fuzz/findings"
mkdir -p "$findings"
# The targets write their files in a scratch folder; memory is faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

targets() {
  for f in "$top"/fuzz/*_fuzz.cpp; do basename "$f" .cpp; done
}

# Runs of each target in the smoke stage, about a minute in all; a target
# not listed gets the default.
declare -A SMOKE_RUNS=([key_decoder_fuzz]=400000 [prob_input_fuzz]=150000
                       [prob_reset_fuzz]=40000 [saved_field_fuzz]=30000 [plots_fuzz]=3000)
SMOKE_DEFAULT=5000

run() {  # target corpus-dir flags...
  local t=$1 corpus=$2
  shift 2
  local dict=()
  [ -f "$top/fuzz/$t.dict" ] && dict=(-dict="$top/fuzz/$t.dict")
  "$bin/$t" "${dict[@]}" -artifact_prefix="$findings/$t-" -timeout=25 -print_final_stats=1 \
    "$@" "$corpus" "$top/fuzz/corpus/$t"
}

if [ "${1:-}" = smoke ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for t in $(targets); do
    runs=${SMOKE_RUNS[$t]:-$SMOKE_DEFAULT}
    mkdir -p "$scratch/$t"
    if ! run "$t" "$scratch/$t" -seed=1 -runs="$runs" >"$scratch/$t.log" 2>&1; then
      cat "$scratch/$t.log" >&2
      echo "fuzz: $t failed; the input is in $findings" >&2
      exit 1
    fi
    echo "fuzz: $t, $runs runs: no finding"
  done
  exit 0
fi

if [ $# -lt 2 ] || [ ! -x "$bin/${1:-none}" ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer flags] | scripts/fuzz.sh smoke" >&2
  echo "targets: $(targets | tr '\n' ' ')" >&2
  exit 2
fi
t=$1 seconds=$2
shift 2
mkdir -p "$top/build/fuzz/corpus/$t"
run "$t" "$top/build/fuzz/corpus/$t" -max_total_time="$seconds" "$@"
