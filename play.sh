#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go
# to the game itself, e.g. ./play.sh --headless --seconds 5 --screenshot out.png
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$JOBS" --target salon
headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open."
  echo "Run the game without a window instead, for example:"
  echo "  ./play.sh --headless --seconds 10 --screenshot salon.png"
  echo "or start a virtual display first:  xvfb-run -a ./play.sh"
  exit 1
fi
exec ./build/salon "$@"
