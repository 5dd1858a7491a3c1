#!/usr/bin/env bash
# Checks that the scenes the monkeys reached (files of names, one a line) cover a list of the
# scenes that exist. Usage: check_scenes.sh SCENES_LIST REACHED_FILE...
set -u
list=$1
shift
reached=$(cat "$@" | sort -u)
missing=""
while read -r name; do
  grep -qxF -- "$name" <<<"$reached" || missing="$missing $name"
done < <(sed 's/#.*//' "$list" | tr -s ' \t' '\n' | sed '/^$/d')
if [ -n "$missing" ]; then
  echo "the monkeys never reached:$missing (a path there may be broken)"
  exit 1
fi
echo "the monkeys reached every scene in $(basename "$list")"
