#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Only packages that are missing are installed; a machine that has them all
# is left untouched (and needs no network).
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev
  libcairo2-dev libpixman-1-dev libpng-dev libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei fontconfig
  xvfb xauth
  # The sanitized build, the fuzz targets and the crash test.
  clang libfuzzer-14-dev sqlite3 python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
