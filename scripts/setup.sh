#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures once and builds incrementally.
# Env: CD_BUILD_DIR (default: build under the repo root).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${CD_BUILD_DIR:-$ROOT/build}")"

PACKAGES=(
  cmake ninja-build g++ ccache clang-14 libclang-rt-14-dev
  libbullet-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev
  libsdl2-dev libgl-dev libimgui-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth pkg-config
)

die() { echo "setup.sh: $*" >&2; exit 1; }
now() { echo "${EPOCHREALTIME//[.,]/}"; }  # microseconds
elapsed() { echo "==> $1: $(( ($(now) - $2 + 500000) / 1000000 ))s"; }

# --- install check -----------------------------------------------------------
t=$(now)
command -v dpkg-query >/dev/null || die "dpkg-query not found: this script needs Debian (bookworm)"
# One dpkg-query for all: unknown packages print nothing, so they count as missing.
declare -A status=()
while read -r name state; do
  status[$name]=$state
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [[ "${status[$p]:-}" == "install ok installed" ]] || missing+=("$p")
done
if (( ${#missing[@]} )); then
  echo "==> installing: ${missing[*]}"
  if (( EUID == 0 )); then
    as_root() { "$@"; }
  elif command -v sudo >/dev/null; then
    as_root() { sudo "$@"; }
  else
    die "missing packages (${missing[*]}); run as root or install sudo"
  fi
  # env(1) because sudo drops the caller's environment.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
elapsed "install check" "$t"

# ccache: the same key for every clone and build dir of the repo, so a fresh
# checkout (CI) hits what an earlier build cached; the sloppiness lets it
# cache sources compiled with a precompiled header (the tests).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"

# --- configure (once; ninja re-runs cmake itself when CMakeLists change) ------
t=$(now)
if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
elapsed configure "$t"

# --- build ----------------------------------------------------------------------
t=$(now)
cmake --build "$BUILD" -j "$(nproc)"
elapsed build "$t"
