#!/usr/bin/env bash
# The script the monkey writes replays its run: the state it ends in is the state the replay
# prints at its end. Usage: replay_matches.sh TUMBLEKIN ASSET_DIR OUT_DIR
set -u
program=$1 assets=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
played=$("$program" --monkey 3000 --seed 7 --assets "$assets" --out "$out") || {
  echo "the monkey's run failed"; exit 1; }
final=$(sed -n 's/^monkey: final state //p' <<<"$played")
replayed=$("$program" --headless --seed 7 --script "$out/monkey-7.tks" --assets "$assets" \
  --out "$out/replay" | grep '^{"t"' | tail -n 1)
if [ -z "$final" ] || [ "$final" != "$replayed" ]; then
  echo "the replay ends elsewhere:"
  echo "  monkey: $final"
  echo "  replay: $replayed"
  exit 1
fi
echo "the replay ends where the monkey did: $final"
