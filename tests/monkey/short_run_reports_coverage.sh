#!/usr/bin/env bash
# A run too short to reach every scene says which it reached and which not, and passes; asked to
# expect them all, the same run fails. Usage: short_run_reports_coverage.sh TUMBLEKIN ASSETS
# SCENES_LIST OUT_DIR
set -u
tumblekin=$1 assets=$2 list=$3 out=$4
run() { "$tumblekin" --monkey 300 --seed 5 --assets "$assets" --out "$out" "$@"; }

report=$(run --scenes "$list")
status=$?
echo "$report" | grep -E "^(coverage|never reached)"
if [ $status -ne 0 ]; then
  echo "FAIL: a short run that crashed nothing ended with status $status"; exit 1
fi
if ! grep -qE "^coverage: [0-9]+ of [0-9]+ listed scenes and layers reached$" <<<"$report" ||
   ! grep -q "^never reached: " <<<"$report"; then
  echo "FAIL: no coverage in the report"; exit 1
fi
if run --expect-scenes "$list" >/dev/null; then
  echo "FAIL: --expect-scenes passed a run that missed scenes"; exit 1
fi
echo "ok: the short run reports its coverage; expecting every scene fails it"
