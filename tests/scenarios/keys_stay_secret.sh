#!/bin/sh
# The AppLovin SDK key and the AppsFlyer developer key, given through the environment,
# reach the SDK but never its log, console, journal or stored settings.
#   keys_stay_secret.sh CITYDRIVE SCRIPT
set -u
bin=$1
script=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/citydrive-keys-XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
applovin=al-key-7f3c9e21b4d8
appsflyer=af-key-5a1e8c44d02b
CITYDRIVE_APPLOVIN_SDK_KEY=$applovin CITYDRIVE_APPSFLYER_DEV_KEY=$appsflyer \
  "$bin" --headless --script "$script" --data-dir "$tmp/data" >"$tmp/out" 2>"$tmp/err" || {
  echo "FAIL: the run exited with $?" >&2
  cat "$tmp/err" >&2
  exit 1
}
"$bin" settings --data-dir "$tmp/data" >"$tmp/settings" || exit 1
grep -q "appsflyer: no developer key" "$tmp/data/citydrive.log" && {
  echo "FAIL: the AppsFlyer key from the environment did not reach the SDK" >&2
  exit 1
}
[ -s "$tmp/data/journal.jsonl" ] || { echo "FAIL: no journal written" >&2; exit 1; }
for key in "$applovin" "$appsflyer"; do
  for f in "$tmp/out" "$tmp/err" "$tmp/data/citydrive.log" "$tmp/data/journal.jsonl" "$tmp/settings"; do
    if grep -qF "$key" "$f"; then
      echo "FAIL: a key appears in $(basename "$f")" >&2
      exit 1
    fi
  done
done
echo "PASS: keys stay out of the log, console, journal and settings"
