#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (Debug)
# in its own build folder and runs the whole test suite offscreen.
#   scripts/sanitize.sh [ctest arguments, e.g. -R Thread]
# Exits non-zero when a test fails or when any process the tests started wrote
# a sanitizer report (reports go to files, so a child's report is not lost).
# BUILD_DIR names the folder (default build-asan), JOBS the parallelism of the
# build and of ctest (default 3); the build runs under nice.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=${BUILD_DIR:-build-asan}
jobs=${JOBS:-3}
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRANKVANE_BUILD_TESTS=ON \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
nice -n 10 cmake --build "$build" -j "$jobs"

reports="$PWD/$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# Memory kept on purpose for the process's life is not a leak of ours; what
# the suppression file lists is start-up memory of Qt and fontconfig only.
export ASAN_OPTIONS="log_path=$reports/asan:log_exe_name=1:detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="log_path=$reports/ubsan:log_exe_name=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen nice -n 10 ctest --output-on-failure -j "$jobs" "$@") || status=$?

shopt -s nullglob
found=("$reports"/*)
if ((${#found[@]})); then
  for f in "${found[@]}"; do
    echo "==== $(basename "$f")"
    cat "$f"
  done
  echo "sanitize: ${#found[@]} sanitizer report(s) in $reports" >&2
  status=1
fi
if ((status == 0)); then
  echo "sanitize: the whole suite passed with no sanitizer report"
fi
exit "$status"
