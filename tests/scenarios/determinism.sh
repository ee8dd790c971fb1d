#!/bin/sh
# The same seed and script give byte-identical output: runs a scenario twice in
# fresh data directories and compares the console, the log file, the journal and
# the stored settings.   determinism.sh CITYDRIVE SCRIPT
set -u
bin=$1
script=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-determinism-XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT

for run in 1 2; do
  mkdir "$tmp/data$run"
  "$bin" --headless --seed 7 --script "$script" --data-dir "$tmp/data$run" >"$tmp/out$run" 2>"$tmp/err$run"
  echo $? >"$tmp/status$run"
  "$bin" settings --data-dir "$tmp/data$run" >"$tmp/settings$run" || { echo "FAIL: citydrive settings" >&2; exit 1; }
done

[ -s "$tmp/out1" ] || { echo "FAIL: the run printed no log" >&2; exit 1; }
status=0
compare() {
  if ! cmp -s "$tmp/$2" "$tmp/$3"; then
    echo "FAIL: $1 differs between two runs with the same seed" >&2
    diff "$tmp/$2" "$tmp/$3" | head -n 20 >&2
    status=1
  fi
}
compare "the console log" out1 out2
compare "standard error" err1 err2
compare "the exit status" status1 status2
compare "the stored settings" settings1 settings2
compare "the log file" data1/citydrive.log data2/citydrive.log
compare "the journal" data1/journal.jsonl data2/journal.jsonl
[ $status -eq 0 ] && echo "PASS: two runs of $script are byte-identical"
exit $status
