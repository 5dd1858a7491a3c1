#!/usr/bin/env bash
# The window's terminal: a few seconds of a window (SDL's dummy video driver, the machine's
# sound through ALSA) print nothing but, on a machine without a sound card, the one line saying
# so; with --verbose the game's debug lines are there too.
# Usage: quiet_terminal.sh TUMBLEKIN WORK_DIR
set -u
program=$1 work=$2
rm -rf "$work" && mkdir -p "$work"

# window OPTIONS...: runs the window for a few seconds; its standard error in $work/err.
window() {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ASAN_OPTIONS=detect_leaks=0 \
    timeout -s TERM 4 "$program" --writable "$work/writable" "$@" >"$work/out" 2>"$work/err"
  printf '$ tumblekin %s\n--- standard error:\n%s\n--- standard output:\n%s\n' "$*" \
    "$(cat "$work/err")" "$(cat "$work/out")"
}

failed=0
window
if grep -qvx "no sound device: playing silently" "$work/err"; then
  echo "FAILED: the window printed more than a person needs"
  failed=1
fi
if [ -s "$work/out" ]; then
  echo "FAILED: the window printed host calls without --verbose"
  failed=1
fi

window --verbose
if ! grep -q "No analytics tracking id is set" "$work/err"; then
  echo "FAILED: --verbose does not show the game's debug lines"
  failed=1
fi
if ! grep -q "^host: " "$work/out"; then
  echo "FAILED: --verbose does not show the host calls"
  failed=1
fi
exit $failed
