#!/usr/bin/env bash
# Runs libFuzzer targets one after another for SECONDS each, as `make fuzz` does: each on its
# kept corpus (tests/fuzz/corpus/NAME, read only) and a working corpus in BUILD/corpus/NAME;
# what breaks it lands in BUILD/findings/NAME/, its log in BUILD/findings/NAME.log. Before each
# target it says which one and how long the whole run has left; on a terminal a line counts
# down the target's own seconds.
#   tests/fuzz/run_fuzzers.sh BUILD SECONDS NAME...
set -u
build=$1 seconds=$2
shift 2
targets=("$@")
source_dir=$(cd "$(dirname "$0")" && pwd)

countdown() {  # pid name: until the fuzzer ends, its seconds left, written over in place
  local pid=$1 name=$2 started=$SECONDS
  while kill -0 "$pid" 2>/dev/null; do
    printf '\r   fuzz_%s: %d s left ' "$name" $((seconds - (SECONDS - started) > 0 ? seconds - (SECONDS - started) : 0))
    sleep 1
  done
  printf '\r%*s\r' 40 ''
}

failed=""
count=${#targets[@]}
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  left=$(((count - i) * seconds))
  echo "== fuzz_$t ($((i + 1)) of $count) for $seconds s; about $((left / 60)) min $((left % 60)) s left in all"
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  dict=()
  [ -f "$source_dir/$t.dict" ] && dict=(-dict="$source_dir/$t.dict")
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/tests/fuzz/fuzz_$t" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/findings/$t/" -print_final_stats=1 \
    "$build/corpus/$t" "$source_dir/corpus/$t" 2>"$build/findings/$t.log" &
  pid=$!
  [ -t 1 ] && countdown "$pid" "$t"
  wait "$pid" || failed="$failed $t"
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|^==[0-9]+==ERROR|^SUMMARY" \
    "$build/findings/$t.log" || true
done
if [ -n "$failed" ]; then
  echo "Fuzzing broke:$failed. The inputs are in $build/findings/; once fixed, keep each"
  echo "in tests/fuzz/corpus/NAME/ so make test replays it."
  exit 1
fi
echo "Fuzzing found nothing in $seconds s a target."
