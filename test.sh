#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$JOBS"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j"$JOBS" --timeout 300
# One picture of every face, fresh and finished, for a look by eye.
./build/salon --headless --contact-sheet build/contact-sheet > build/contact-sheet.log 2>&1 &&
  echo "Contact sheet: build/contact-sheet/contact-sheet.png"
