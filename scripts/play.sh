#!/usr/bin/env bash
# Builds what changed, then runs the game with the given arguments
# (e.g. --headless --script FILE). Env: CD_BUILD_DIR as for setup.sh.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${CD_BUILD_DIR:-$ROOT/build}")"

# Build output goes to stderr so the game's stdout (the engine log) stays clean.
"$ROOT/scripts/setup.sh" >&2

[[ -x "$BUILD/app/citydrive" ]] || { echo "play.sh: $BUILD/app/citydrive was not built" >&2; exit 1; }
exec "$BUILD/app/citydrive" "$@"
