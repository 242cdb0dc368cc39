#!/usr/bin/env bash
# Timed fuzzing of the PDF font readers only (see scripts/fuzz.sh, which runs them too).
#   scripts/fuzz-pdf-fonts.sh [seconds per target, default 60] [targets: font cmap dfont]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
for t in ${*:-font cmap dfont}; do
  scripts/fuzz.sh "$t" "$seconds"
done
