#!/bin/sh
# Whole runs of citydrive, each in a fresh data directory and a process of its own (a
# launch leaves nothing behind for the next): command lines with the status, standard
# error and a log line they must end with. Window runs need a display (Xvfb) and are
# skipped without one, with status 77.
#   command_lines.sh CITYDRIVE
set -u
if [ $# -ne 1 ]; then
  echo "usage: $0 CITYDRIVE" >&2
  exit 2
fi
bin=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-command-lines-XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0

# check STATUS STDERR LOGGED ARGS...: the run ends with STATUS, standard error is exactly
# STDERR (one line, or nothing) and, unless LOGGED is empty, its log holds LOGGED.
check() {
  want_status=$1 want_err=$2 logged=$3
  shift 3
  rm -rf "$tmp/data"
  "$bin" --data-dir "$tmp/data" "$@" >"$tmp/out" 2>"$tmp/err"
  status=$?
  err=$(cat "$tmp/err")
  problem=""
  [ "$status" -eq "$want_status" ] || problem="status $status, expected $want_status"
  [ "$err" = "$want_err" ] || problem="${problem:+$problem; }standard error \"$err\", expected \"$want_err\""
  if [ -n "$logged" ] && ! grep -qF -- "$logged" "$tmp/out" "$tmp/data/citydrive.log" 2>/dev/null; then
    problem="${problem:+$problem; }the log lacks \"$logged\""
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: citydrive $*: $problem" >&2
    failures=$((failures + 1))
  else
    echo "PASS: citydrive $*"
  fi
}

printf '{"consent": {"latency": 3600}}\n' >"$tmp/slow.json"

# The demo waits as long as its way to the menu takes at the frame lengths the options accept.
check 0 "" "Call sent to Show MainMenu" --headless --frame-dt 1
check 0 "" "Call sent to Show MainMenu" --headless --frame-dt 0.5
check 0 "" "Call sent to Show MainMenu" --headless --frame-dt 0.0001
# A run started in a scene without a script plays that scene until --max-seconds, a minute by default.
check 0 "" "run stopped: the --max-seconds limit was reached" --headless --scene Game --max-seconds 600
check 0 "" "run stopped: the --max-seconds limit was reached" --headless --scene VehicleTestTrack --frame-dt 1
# A failure of the program's own script names it, not a line of a script the user never wrote.
check 1 "citydrive: the built-in demo: expected log \"Call sent to Show MainMenu\" not seen within 60 s" "" \
  --headless --services "$tmp/slow.json"

if [ -z "${DISPLAY:-}" ]; then
  echo "no display: the window runs are skipped (run under xvfb-run)"
  [ "$failures" -eq 0 ] || exit 1
  exit 77
fi

# A screenshot that cannot be written is one line on standard error and status 1 at the end of the run.
mkdir "$tmp/folder"
check 1 "citydrive: screenshot: cannot write /nonexistent/x.png (No such file or directory)" "" \
  --screenshot 0.2 /nonexistent/x.png --max-seconds 0.5
check 1 "citydrive: screenshot: cannot write $tmp/folder (Is a directory)" "" \
  --screenshot 0.2 "$tmp/folder" --max-seconds 0.5
check 1 "citydrive: screenshot: cannot write /proc/x.png (No such file or directory)" "" \
  --screenshot 0.2 /proc/x.png --max-seconds 0.5
# Several screenshots in one run: each is written.
check 0 "" "screenshot: $tmp/second.png" \
  --screenshot 0.2 "$tmp/first.png" --screenshot 0.4 "$tmp/second.png" --max-seconds 0.6
for shot in first second; do
  if [ ! -s "$tmp/$shot.png" ]; then
    echo "FAIL: the screenshot $shot.png was not written" >&2
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ]
