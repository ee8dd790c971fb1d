#!/bin/sh
# Runs one scenario script headless in a fresh data directory:
#   run_scenario.sh CITYDRIVE SCRIPT [extra citydrive arguments]
# Without markers the run must exit 0. Comment lines in the script add checks:
#   # expect-failure: TEXT   the run exits 1..125 and its standard error holds TEXT
#   # expect-untouched       nothing is printed and the data directory stays empty
#   # expect-setting: KEY    `citydrive settings` afterwards lists KEY
#   # args: ARGS             more citydrive arguments for the run (e.g. --device low)
#   # services: FILE         the service profile for the run (and the earlier one), beside the script
#   # after: SCRIPT          SCRIPT, beside this one, runs first in the same data directory
#                            and must pass (a later session of the same player)
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 CITYDRIVE SCRIPT [extra args]" >&2
  exit 2
fi
bin=$1
script=$2
shift 2

tmp=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-scenario-XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
data=$tmp/data
mkdir "$data"

fail() {
  echo "FAIL ($script): $*" >&2
  exit 1
}

marker() { sed -n "s/^[[:space:]]*# $1[[:space:]]*//p" "$script"; }

dir=$(dirname "$script")
services=$(marker 'services:' | head -n 1)
[ -z "$services" ] || set -- --services "$dir/$services" "$@"

earlier=$(marker 'after:' | head -n 1)
if [ -n "$earlier" ]; then
  "$bin" --headless --script "$dir/$earlier" --data-dir "$data" "$@" >"$tmp/earlier" 2>&1 ||
    { cat "$tmp/earlier" >&2; fail "the earlier run $earlier failed"; }
fi

# Word splitting is wanted: the marker holds plain arguments.
# shellcheck disable=SC2046
"$bin" --headless --script "$script" --data-dir "$data" $(marker 'args:' | head -n 1) "$@" >"$tmp/out" 2>"$tmp/err"
status=$?
cat "$tmp/out"
cat "$tmp/err" >&2

expected_failure=$(marker 'expect-failure:' | head -n 1)
if [ -n "$expected_failure" ]; then
  [ "$status" -ge 1 ] && [ "$status" -le 125 ] || fail "expected a failure exit status, got $status"
  grep -qF -- "$expected_failure" "$tmp/err" || fail "standard error lacks: $expected_failure"
elif [ "$status" -ne 0 ]; then
  fail "exit status $status"
fi

if grep -q '^[[:space:]]*# expect-untouched' "$script"; then
  [ ! -s "$tmp/out" ] || fail "the run printed a log before failing"
  [ -z "$(ls -A "$data")" ] || fail "the data directory was touched: $(ls -A "$data" | tr '\n' ' ')"
fi

marker 'expect-setting:' | while read -r key; do
  "$bin" settings --data-dir "$data" >"$tmp/settings" || fail "citydrive settings failed"
  grep -qF "\"key\": \"$key\"" "$tmp/settings" || fail "stored settings lack $key: $(cat "$tmp/settings")"
done || exit 1
echo "PASS ($script)"
