#!/usr/bin/env bash
# A headless run and the monkey stop at once on SIGTERM (what `timeout` sends) and on Ctrl-C
# (SIGINT), ended by that signal; the monkey first prints the words that replay its run.
# Usage: stops_on_signal.sh TUMBLEKIN ASSETS OUT_DIR
set -u
set -m  # each run in its own process group, as from a terminal, so SIGINT is not ignored
tumblekin=$1 assets=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
printf 'wait 35791394\n' > "$out/long.tks"
# A run ended by a signal leaves its scratch folder behind: keep those in OUT_DIR, which the
# next run empties, rather than in the system's temporary folder.
mkdir -p "$out/tmp"
export TMPDIR="$out/tmp"
failed=0

# Waits (at most a minute) until FILE holds TEXT: the run is under way.
await() {
  for _ in $(seq 600); do
    grep -q -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# stop NAME SIGNAL READY_FILE READY_TEXT COMMAND...: starts the command, signals it once it is
# under way, and checks that it ends within a minute, by that signal.
stop() {
  local name=$1 signal=$2 ready=$3 text=$4
  shift 4
  "$@" >"$out/$name.out" 2>"$out/$name.err" &
  local pid=$!
  if ! await "$ready" "$text"; then
    echo "FAIL $name: never got under way"; kill -KILL $pid; failed=1; return
  fi
  kill -"$signal" $pid
  for _ in $(seq 600); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then
    echo "FAIL $name: still running a minute after SIG$signal"; kill -KILL $pid; wait $pid
    failed=1; return
  fi
  wait $pid
  local status=$? expected=$((128 + $(kill -l "$signal")))
  if [ $status -ne $expected ]; then
    echo "FAIL $name: ended with status $status, not $expected (SIG$signal)"; failed=1; return
  fi
  echo "ok $name: stopped by SIG$signal"
}

for signal in TERM INT; do
  stop "headless-$signal" $signal "$out/headless-$signal.out" "host:" \
    "$tumblekin" --headless --assets "$assets" --script "$out/long.tks" --out "$out"
  stop "monkey-$signal" $signal "$out/monkey-$signal/monkey-1.tks" "# event 3" \
    "$tumblekin" --monkey 100000000 --assets "$assets" --out "$out/monkey-$signal"
  if ! grep -q "monkey: replay it with: tumblekin --headless --seed 1 --script" \
      "$out/monkey-$signal.err"; then
    echo "FAIL monkey-$signal: no replay words"; failed=1
  fi
done
exit $failed
