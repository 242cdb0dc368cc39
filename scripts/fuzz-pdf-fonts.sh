#!/usr/bin/env bash
# Timed fuzzing of the PDF font readers with libFuzzer (needs clang).
#   scripts/fuzz-pdf-fonts.sh [seconds per target, default 60] [targets: font cmap dfont]
# Each target starts from its seed corpus in tests/fixtures/fuzz/<target>;
# new inputs go to build-fuzz/corpus/<target>. A crasher is written into the
# seed folder, so the ctest replay keeps testing it once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=${*:-font cmap dfont}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DRANKVANE_BUILD_TESTS=ON -DRANKVANE_FUZZ=ON >/dev/null
for t in $targets; do
  cmake --build build-fuzz -j4 --target "pdf_fuzz_$t"
  mkdir -p "build-fuzz/corpus/$t"
  ASAN_OPTIONS=detect_leaks=1 RANKVANE_SOURCE_DIR="$PWD" "build-fuzz/tests/pdf/fuzz/pdf_fuzz_$t" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="tests/fixtures/fuzz/$t/crash-" \
    "build-fuzz/corpus/$t" "tests/fixtures/fuzz/$t"
done
