#!/usr/bin/env bash
# A script played with the 1x pictures and again with the 2x pictures (on a surface of twice the
# pixels) gives the same output, letter for letter: every tree (positions, content sizes), state
# and event, log lines included, so no picture fell back to 1x. The script is played with a tree,
# a state and the events appended, and its screenshots at 2x are 2048 x 1536; a shared picture
# (the share capture) is 1024 x 768 at both.
# Usage: same_at_both_scales.sh TUMBLEKIN SCRIPT ASSET_DIR OUT_DIR [more options]
set -u
program=$1 script=$2 assets=$3 out=$4
shift 4
rm -rf "$out" && mkdir -p "$out"
{ cat "$script"; printf '\ntree\nstate\nevents\nscreenshot last.png\n'; } >"$out/play.tks"
read -r -a script_args <<<"$(sed -n 's/^# args: *//p' "$script" | head -n 1)"

# Both runs write their settings and shared pictures in one folder, so the paths they print are
# the same; each starts it empty.
for scale in 1 2; do
  rm -rf "$out/files" && mkdir -p "$out/files"
  "$program" --headless --script "$out/play.tks" --assets "$assets" --out "$out/$scale" \
    --writable "$out/files" --scale "$scale" "${script_args[@]}" "$@" >"$out/$scale.out" 2>&1
  echo "exit status $?" >>"$out/$scale.out"
  [ -f "$out/files/Image_Save.png" ] && mv "$out/files/Image_Save.png" "$out/$scale/Image_Save.png"
done

failed=0
if ! diff -u "$out/1.out" "$out/2.out" >"$out/diff.txt"; then
  echo "SCRIPT TEST FAILED: the two scales differ:"
  head -c 4000 "$out/diff.txt"
  failed=1
fi
# The PNG header's width and height.
size() { od -An -tu1 -j16 -N8 "$1" | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}'; }
for scale in 1 2; do
  want="$((1024 * scale))x$((768 * scale))"
  got=$(size "$out/$scale/last.png" 2>/dev/null)
  if [ "$got" != "$want" ]; then
    echo "SCRIPT TEST FAILED: the screenshot at ${scale}x is '$got', not $want"
    failed=1
  fi
done
for scale in 1 2; do
  shared="$out/$scale/Image_Save.png"
  if [ -f "$shared" ] && [ "$(size "$shared")" != 1024x768 ]; then
    echo "SCRIPT TEST FAILED: the shared picture at ${scale}x is $(size "$shared"), not 1024x768"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "the same at 1x and 2x: $(wc -l <"$out/1.out") lines"
exit $failed
