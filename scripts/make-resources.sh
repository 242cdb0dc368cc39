#!/usr/bin/env bash
# Regenerates every file of the application bundle (resources/): the pictures
# and the user guide. Usage: scripts/make-resources.sh [output-folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
out="${1:-$root/resources}"
build="$(mktemp -d)"
trap 'rm -rf "$build"' EXIT
cmake -S "$here/make-resources" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/make-resources" "$out"
