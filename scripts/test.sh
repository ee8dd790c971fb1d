#!/usr/bin/env bash
# Builds everything (scripts/setup.sh), runs every test, then the sanitizer
# stages: ASan+UBSan on tests labelled "sanitize", TSan on tests labelled "tsan".
# Env: CD_BUILD_DIR as for setup.sh; the sanitizer trees sit beside it
# ($CD_BUILD_DIR-asan, $CD_BUILD_DIR-tsan).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${CD_BUILD_DIR:-$ROOT/build}")"
export CD_BUILD_DIR="$BUILD"
JOBS="$(nproc)"

now() { echo "${EPOCHREALTIME//[.,]/}"; }  # microseconds
secs() { echo "$(( ($(now) - $1 + 500000) / 1000000 ))s"; }
T0=$(now)

# Window tests need a display; without one, give ctest a private Xvfb server
# (nothing exported, so the other tests see the same environment either way).
ctest_prefix=()   # set per stage (see the sanitizer stages)
run_ctest() {
  if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    "${ctest_prefix[@]}" xvfb-run -a -s "-screen 0 1280x720x24" ctest "$@"
  else
    "${ctest_prefix[@]}" ctest "$@"
  fi
}

summary=()   # closing lines, one per stage
passed=0 failed=0

# Runs ctest with the common options and records its closing line.
# $1: stage name; the rest: ctest arguments.
run_stage_tests() {
  local stage=$1 log rc=0 line
  shift
  log="$(mktemp)"
  run_ctest --output-on-failure -j "$JOBS" --timeout 300 --no-tests=error "$@" 2>&1 | tee "$log" || rc=$?
  line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)"
  rm -f "$log"
  if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=$(( failed + BASH_REMATCH[1] ))
    passed=$(( passed + BASH_REMATCH[2] - BASH_REMATCH[1] ))
  elif (( rc != 0 )); then
    failed=$(( failed + 1 ))   # ctest itself failed (no tests, or a crash)
  fi
  summary+=("$stage: ${line:-ctest exited with $rc}")
  return "$rc"
}

status=0

# --- build --------------------------------------------------------------------
t=$(now)
"$ROOT/scripts/setup.sh"
echo "==> setup: $(secs "$t")"

# --- tests --------------------------------------------------------------------
t=$(now)
run_stage_tests tests --test-dir "$BUILD" || status=1
echo "==> tests: $(secs "$t")"

# --- sanitizer stages ------------------------------------------------------------
# Lists, from the main tree, the ninja targets (build-relative paths) of the
# executables that tests labelled $1 run; "ALL" when one lies outside the tree.
labelled_targets() {
  local json script out rc=0
  json="$(mktemp)" script="$(mktemp --suffix=.cmake)" out="$(mktemp)"
  cat >"$script" <<'CMAKE'
file(READ "${JSON}" j)
string(JSON n LENGTH "${j}" tests)
set(lines "")
if(n GREATER 0)
  math(EXPR last "${n} - 1")
  foreach(i RANGE ${last})
    string(JSON exe ERROR_VARIABLE err GET "${j}" tests ${i} command 0)
    cmake_path(IS_PREFIX BUILD "${exe}" NORMALIZE inside)
    if(err OR NOT inside)
      set(lines "ALL")
      break()
    endif()
    file(RELATIVE_PATH rel "${BUILD}" "${exe}")
    list(APPEND lines "${rel}")
  endforeach()
  list(REMOVE_DUPLICATES lines)
endif()
list(JOIN lines "\n" text)
file(WRITE "${OUT}" "${text}")
CMAKE
  if ctest --test-dir "$BUILD" -N -L "^$1\$" --show-only=json-v1 >"$json" \
     && cmake -DJSON="$json" -DBUILD="$BUILD" -DOUT="$out" -P "$script"; then
    grep -v '^$' "$out" || true
  else
    rc=1
  fi
  rm -f "$json" "$script" "$out"
  return "$rc"
}

# Old sanitizer runtimes (clang 14, gcc 12) crash when the kernel randomises
# mmap with more than 28 bits; run those stages without ASLR then.
san_prefix=()
if [[ -r /proc/sys/vm/mmap_rnd_bits ]] && (( $(cat /proc/sys/vm/mmap_rnd_bits) > 28 )) \
   && command -v setarch >/dev/null; then
  san_prefix=(setarch "$(uname -m)" -R)
fi

# Same ccache settings as setup.sh; clang also needs PCH timestamps off for it.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
if command -v clang++-14 >/dev/null; then
  SAN_CXX=clang++-14 SAN_CXXFLAGS="-Xclang -fno-pch-timestamp"
else
  SAN_CXX=g++ SAN_CXXFLAGS=""
fi

# Records a failed step of a sanitizer stage. $1: stage, $2: what failed.
stage_failed() {
  echo "==> $1: $2 failed"
  summary+=("$1: $2 failed")
  failed=$(( failed + 1 ))
  return 1
}

# $1: stage name, $2: CTest label, $3: CD_SANITIZE value.
# Called in a || list, where errexit is off: every step is checked by hand.
sanitizer_stage() {
  local stage=$1 label=$2 sanitize=$3 dir="$BUILD-$1" t tb listed targets=() tgt rc=0
  t=$(now)
  listed="$(labelled_targets "$label")" || { stage_failed "$stage" "listing tests labelled $label"; return; }
  [[ -n $listed ]] && mapfile -t targets <<<"$listed"
  if (( ${#targets[@]} == 0 )); then
    echo "==> $stage: no tests labelled $label, skipped"
    summary+=("$stage: skipped, no tests labelled $label")
    return 0
  fi
  if [[ ! -f "$dir/build.ninja" ]]; then
    CXXFLAGS="${CXXFLAGS:-} $SAN_CXXFLAGS" cmake -S "$ROOT" -B "$dir" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$SAN_CXX" \
      -DCD_SANITIZE="$sanitize" -DCD_BUILD_BENCH=OFF \
      || { stage_failed "$stage" configure; return; }
  fi
  echo "==> $stage: configure: $(secs "$t")"

  # Build only what the labelled tests run, unless one is not a known target.
  for tgt in "${targets[@]}"; do
    if [[ $tgt == ALL ]] || ! ninja -C "$dir" -t query "$tgt" >/dev/null 2>&1; then
      targets=()
      break
    fi
  done
  local build_args=(--build "$dir" -j "$JOBS")
  (( ${#targets[@]} )) && build_args+=(--target "${targets[@]}")
  tb=$(now)
  "${san_prefix[@]}" cmake "${build_args[@]}" || { stage_failed "$stage" build; return; }
  echo "==> $stage: build: $(secs "$tb")"

  tb=$(now)
  # UBSan only reports by default; make its findings fail the test.
  ctest_prefix=("${san_prefix[@]}")
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  TSAN_OPTIONS="${TSAN_OPTIONS:-second_deadlock_stack=1}" \
    run_stage_tests "$stage" --test-dir "$dir" -L "^$label\$" || rc=$?
  ctest_prefix=()
  echo "==> $stage: tests: $(secs "$tb")"
  echo "==> $stage: $(secs "$t")"
  return "$rc"
}

sanitizer_stage asan sanitize address,undefined || status=1
sanitizer_stage tsan tsan thread || status=1

# --- fuzz stage ------------------------------------------------------------------
# The libFuzzer targets (tests labelled "fuzz") in their own clang ASan+UBSan tree,
# each run 30 s from its committed corpus; skipped without clang 14 and its runtimes.
fuzz_stage() {
  local dir="$BUILD-fuzz" t names=() rc=0
  t=$(now)
  if ! command -v clang++-14 >/dev/null \
     || [[ ! -f "$(clang++-14 -print-resource-dir)/lib/linux/libclang_rt.fuzzer-$(uname -m).a" ]]; then
    echo "==> fuzz: skipped, clang-14 or libclang-rt-14-dev is missing"
    summary+=("fuzz: skipped, clang-14 or libclang-rt-14-dev is missing")
    return 0
  fi
  if [[ ! -f "$dir/build.ninja" ]]; then
    CXXFLAGS="${CXXFLAGS:-} -Xclang -fno-pch-timestamp" cmake -S "$ROOT" -B "$dir" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DCD_FUZZ=ON -DCD_BUILD_BENCH=OFF \
      || { stage_failed fuzz configure; return; }
  fi
  mapfile -t names < <(ctest --test-dir "$dir" -N -L '^fuzz$' | sed -n 's/^ *Test *#[0-9]*: //p')
  (( ${#names[@]} )) || { stage_failed fuzz "listing the fuzzers"; return; }
  "${san_prefix[@]}" cmake --build "$dir" -j "$JOBS" --target "${names[@]}" || { stage_failed fuzz build; return; }
  ctest_prefix=("${san_prefix[@]}")
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
    run_stage_tests fuzz --test-dir "$dir" -L '^fuzz$' || rc=$?
  ctest_prefix=()
  echo "==> fuzz: $(secs "$t")"
  return "$rc"
}
fuzz_stage || status=1

# --- summary ---------------------------------------------------------------------
echo
for line in "${summary[@]}"; do echo "==> $line"; done
echo "==> total: $(secs "$T0")"
echo "summary: $passed passed, $failed failed"
exit "$status"
