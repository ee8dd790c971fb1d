#!/usr/bin/env bash
# Long run for the record, not part of CI: N times, a game that writes stored settings
# every frame (the engine's own frame loop, in a child of the engine test binary) is killed
# with SIGKILL at a random moment; after each kill the store is opened and every value of
# every frame the game finished is checked. Prints the lost values and the stores that
# failed to open (goal: 0 and 0) and exits 1 if either is not 0.
#   scripts/kill_trials.sh [N]      (default 1000; CD_FRAME_COMMIT_SEED repeats a run)
# Env: CD_BUILD_DIR as for setup.sh; the test binary is built if it is missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${CD_BUILD_DIR:-$ROOT/build}")"
TRIALS="${1:-1000}"
[[ $TRIALS =~ ^[1-9][0-9]*$ ]] || { echo "kill_trials.sh: N must be a positive whole number, got '$TRIALS'" >&2; exit 2; }

BIN="$BUILD/tests/test_platform_engine"
[[ -x $BIN ]] || cmake --build "$BUILD" --target test_platform_engine

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
rc=0
CD_FRAME_COMMIT_TRIALS="$TRIALS" "$BIN" --gtest_filter='FrameCommitCrashTest.*' >"$log" 2>&1 || rc=$?
grep -E '^\[   seed   \]' "$log" || true
line="$(grep -E '^\[  trials  \]' "$log" || true)"
if [[ -z $line ]]; then
  cat "$log"
  echo "kill_trials.sh: the trials did not finish (exit $rc)" >&2
  exit 1
fi
echo "${line#\[  trials  \] }"
(( rc == 0 )) || { grep -E 'Failure|is missing|committed' "$log" | head -40; exit 1; }
