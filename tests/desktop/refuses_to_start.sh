#!/usr/bin/env bash
# The program on a wrong or half-made asset folder, in each mode that plays the game: one
# message that names the folder, says what is missing and how to make the pack, exit status 2,
# and nothing started (no host call, no screenshot). A script that is not there says so too.
# Usage: refuses_to_start.sh TUMBLEKIN ASSET_DIR SCRIPT WORK_DIR
set -u
program=$1 assets=$2 script=$3 work=$4

rm -rf "$work" && mkdir -p "$work/half" "$work/out"
# A pack cut short: a few of its files.
find "$assets" -maxdepth 1 -type f | head -n 5 | xargs -I{} cp {} "$work/half/"

failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}

# run EXPECTED_STATUS TEXT... -- OPTIONS: the program's output must hold every TEXT.
run() {
  local status=$1
  shift
  local wants=()
  while [ "$1" != "--" ]; do
    wants+=("$1")
    shift
  done
  shift
  # A window that did start would run until stopped.
  output=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$program" "$@" 2>&1)
  local got=$?
  printf '%s\n' "$ tumblekin $*" "$output"
  [ "$got" = "$status" ] || fail "exit status $got, expected $status: $*"
  for want in "${wants[@]}"; do
    grep -qF -- "$want" <<<"$output" || fail "the output lacks '$want': $*"
  done
  ! grep -q "^host:" <<<"$output" || fail "the game started: $*"
}

for folder in "$work/nowhere" "$work/half"; do
  case $folder in
    */nowhere) says="does not exist" ;;
    *) says="lacks" ;;
  esac
  for mode in window headless monkey; do
    case $mode in
      window) options=() ;;
      headless) options=(--headless --script "$script" --out "$work/out") ;;
      monkey) options=(--monkey 50 --out "$work/out") ;;
    esac
    run 2 "tumblekin: the asset folder $folder $says" "make build" "--assets DIR" \
      -- --assets "$folder" "${options[@]}"
  done
done
[ -z "$(ls -A "$work/out")" ] || fail "something was written to $work/out"

run 2 "$work/typo.tks: cannot read the script: there is no such file" \
  -- --headless --script "$work/typo.tks" --assets "$assets"

exit $failed
