#!/usr/bin/env bash
# Runs the libFuzzer programs (needs clang).
#   scripts/fuzz.sh [target|all] [seconds per target, default 60]
# Targets of tests/fuzz (corpus tests/fuzz/corpus/<target>):
#   http_reply rtf preferences text_fields utf8
#   result_page feed sibling_db keyword_import
#   ftp_reply http_url tga_picture property_list saved_filter report_template
# Targets of the PDF font readers in tests/pdf/fuzz (corpus tests/fixtures/fuzz/<target>,
# made by scripts/make-test-fonts.py; scripts/fuzz-pdf-fonts.sh runs only these):
#   font cmap dfont
# Each starts from its checked-in corpus; new inputs go to build-fuzz/corpus/<target>.
# A crasher is written into the checked-in corpus (crash-<hash>), so that the
# ctest replay keeps testing it once it is mended.
# A run longer than 60 s counts as a hang (generous: the machine may be shared).
# JOBS sets the build's parallelism (default 3); BUILD_DIR the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_targets="http_reply rtf preferences text_fields utf8"
fuzz_targets+=" result_page feed sibling_db keyword_import"
fuzz_targets+=" ftp_reply http_url tga_picture property_list saved_filter report_template"
pdf_targets="font cmap dfont"
target=${1:-all}
seconds=${2:-60}
[ "$target" = all ] && targets="$fuzz_targets $pdf_targets" || targets=$target
command -v clang++ >/dev/null || { echo "fuzz: clang++ is needed" >&2; exit 1; }
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=${BUILD_DIR:-build-fuzz}
instrument="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$instrument" -DCMAKE_CXX_FLAGS="$instrument" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DRANKVANE_BUILD_TESTS=ON -DRANKVANE_FUZZ=ON >/dev/null

# program and checked-in corpus of a target
program() { case " $pdf_targets " in *" $1 "*) echo "$build/tests/pdf/fuzz/pdf_fuzz_$1" ;; *) echo "$build/tests/fuzz/fuzz_$1" ;; esac; }
corpus() { case " $pdf_targets " in *" $1 "*) echo "tests/fixtures/fuzz/$1" ;; *) echo "tests/fuzz/corpus/$1" ;; esac; }

for t in $targets; do
  nice -n 10 cmake --build "$build" -j "${JOBS:-3}" --target "$(basename "$(program "$t")")"
done
for t in $targets; do
  mkdir -p "$build/corpus/$t"
  echo "== $(basename "$(program "$t")") for $seconds s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 RANKVANE_SOURCE_DIR="$PWD" "$(program "$t")" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=60 -report_slow_units=60 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$(corpus "$t")/" "$build/corpus/$t" "$(corpus "$t")"
done
