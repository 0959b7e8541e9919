#!/usr/bin/env bash
# Runs the five fuzzers side by side for SECONDS each (default 60) and prints one pass/fail
# line per fuzzer. A crash leaves its input in OUT/<fuzzer>/ (default: BUILD/fuzz-runs).
#   tests/fuzz/run_fuzzers.sh BUILD [SECONDS] [OUT]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$1"; seconds="${2:-60}"; out="${3:-$build/fuzz-runs}"
bin="$build/tests/fuzz"

# fuzzer, dictionary, seeds (a folder, or one file)
fuzzers=(
  "fuzz_store save_record.dict $root/tests/scenarios/state/records"
  "fuzz_save_record save_record.dict $root/tests/scenarios/state/records"
  "fuzz_script script.dict $root/tests/scenarios"
  "fuzz_content content.dict $root/content"
  "fuzz_settings settings.dict $root/assets/services.json"
)
pids=()
for fuzzer in "${fuzzers[@]}"; do
  read -r name dict seeds <<<"$fuzzer"
  mkdir -p "$out/$name/corpus" "$out/$name/crashes"
  # libFuzzer runs a file given on its command line instead of fuzzing: a seed file goes in a
  # folder of its own.
  if [[ -f $seeds ]]; then
    mkdir -p "$out/$name/seeds" && cp "$seeds" "$out/$name/seeds/"
    seeds="$out/$name/seeds"
  fi
  "$bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/$dict" -artifact_prefix="$out/$name/crashes/" \
    "$out/$name/corpus" "$seeds" >"$out/$name/log.txt" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!fuzzers[@]}"; do
  read -r name _ _ <<<"${fuzzers[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz: $name PASSED ($(grep -o 'Done [0-9]* runs' "$out/$name/log.txt" | tail -1) in ${seconds} s)"
  else
    echo "fuzz: $name FAILED: see $out/$name/log.txt and the input in $out/$name/crashes/"
    failed=1
  fi
done
exit $failed
