#!/usr/bin/env bash
# Installs every Debian package the build, the application and the tests need.
# Idempotent: only missing packages are installed, and the package lists are
# refreshed once, only when something is missing.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ ccache pkg-config git
  # application framework stand-in
  qt6-base-dev qt6-image-formats-plugins libgl-dev
  # storage, text, patterns and documents
  libsqlite3-dev libpcre2-dev libxml2-dev libxslt1-dev
  libboost-context-dev libboost-stacktrace-dev
  zlib1g-dev libfontconfig-dev libpoppler-qt6-dev
  libenchant-2-dev hunspell-en-us libsecret-1-dev
  # the interface face (Liberation Sans) and the report families
  fonts-liberation2 fonts-dejavu-core
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  python3 python3-pyftpdlib python3-openssl curl openssl gnome-keyring dbus
  # locale sources: tests compile a decimal-comma locale with localedef
  locales
  # PDF checks, test fonts and the PDF benchmark's baselines
  qpdf poppler-utils python3-fonttools libhpdf-dev libcairo2-dev clang
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
