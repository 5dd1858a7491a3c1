#!/usr/bin/env bash
# Runs one headless script and checks what it printed (standard output and error together)
# against the expectations written in the script itself, in comment lines:
#   # expect: TEXT       the output contains TEXT, letter for letter
#   # expect-line: TEXT  one line of the output is TEXT, whole
#   # expect-not: TEXT   the output does not contain TEXT
#   # exit: N            the exit status is N (0 when not given)
#   # args: OPTIONS      more options for tumblekin (--host-missing showMore, --banner 90, ...)
# Usage: run_script_test.sh TUMBLEKIN SCRIPT ASSET_DIR OUT_DIR [more options]
set -u
program=$1 script=$2 assets=$3 out=$4
shift 4

expected_exit=$(sed -n 's/^# exit: *//p' "$script" | head -n 1)
expected_exit=${expected_exit:-0}
read -r -a script_args <<<"$(sed -n 's/^# args: *//p' "$script" | head -n 1)"

rm -rf "$out" && mkdir -p "$out"
output=$("$program" --headless --script "$script" --assets "$assets" --out "$out" \
  "${script_args[@]}" "$@" 2>&1)
status=$?
printf '%s\n' "$output"

failed=0
if [ "$status" != "$expected_exit" ]; then
  echo "SCRIPT TEST FAILED: exit status $status, expected $expected_exit"
  failed=1
fi
while IFS= read -r want; do
  if ! grep -qF -- "$want" <<<"$output"; then
    echo "SCRIPT TEST FAILED: the output lacks: $want"
    failed=1
  fi
done < <(sed -n 's/^# expect: //p' "$script")
while IFS= read -r want; do
  if ! grep -qxF -- "$want" <<<"$output"; then
    echo "SCRIPT TEST FAILED: no line of the output is: $want"
    failed=1
  fi
done < <(sed -n 's/^# expect-line: //p' "$script")
while IFS= read -r unwanted; do
  if grep -qF -- "$unwanted" <<<"$output"; then
    echo "SCRIPT TEST FAILED: the output has: $unwanted"
    failed=1
  fi
done < <(sed -n 's/^# expect-not: //p' "$script")
exit $failed
