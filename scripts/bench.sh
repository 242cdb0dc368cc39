#!/usr/bin/env bash
# Builds and runs every benchmark (not part of the test suite).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Let clones in other folders share the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRANKVANE_BUILD_BENCH=ON -DRANKVANE_BUILD_TESTS=OFF >/dev/null
# JOBS limits the build's parallel jobs on a shared machine.
cmake --build "$build" -j "${JOBS:-$(nproc)}"
for b in $(find "$build/bench" -maxdepth 3 -type f -executable -name 'bench_*' | sort); do
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" "$@"
done
