#!/usr/bin/env bash
# Kills the bot N times at random moments while it plays every level, all in
# one data folder, and checks after each kill that nothing was lost:
#   scripts/crash-test.sh N [DATA_DIR]
# - the preference store passes sqlite's integrity check;
# - the levels played (EventLevelId, which counts on when the catalogue
#   starts again), the level reached (LevelId, back only when the catalogue
#   starts again) and the coins never go back (save in a run where the bot
#   was on a screen that sells for coins: the store, the skins, the dress-up);
# - the album list is whole JSON, keeps every photo it listed, and no damaged
#   list was ever set aside.
# Uses build/salon (./test.sh builds it); SALON=path picks another.
set -euo pipefail
cd "$(dirname "$0")/.."
N=${1:?usage: scripts/crash-test.sh N [DATA_DIR]}
DATA=${2:-$(mktemp -d /tmp/salon-crash.XXXXXX)}
SALON=${SALON:-build/salon}
mkdir -p "$DATA"
command -v sqlite3 > /dev/null || { echo "crash test: sqlite3 is needed"; exit 1; }
[ -x "$SALON" ] || { echo "crash test: no $SALON (build it first)"; exit 1; }

pref() {  # pref KEY: the stored value, or 0
  local v
  v=$(sqlite3 "$DATA/prefs.sqlite" "SELECT value FROM prefs WHERE key='$1'" 2> /dev/null || true)
  echo "${v:-0}"
}
listed() {  # the album's photo file names, one a line (nothing before the first)
  [ -f "$DATA/ScreenshotDirectory.json" ] || return 0
  python3 - "$DATA/ScreenshotDirectory.json" << 'PY'
import json, sys
text = open(sys.argv[1], "rb").read()
if text.strip():
    doc = json.loads(text)  # a torn or damaged list fails here
    for entry in doc["dataInfos"]:
        print(entry["fileName"])
PY
}
less() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a + 0 < b + 0) }'; }

fail() {
  echo "crash test: after kill $i: $*"
  echo "data folder kept: $DATA"
  exit 1
}

level=0 current=0 coins=0 photos=""
killed=0 finished=0
for i in $(seq 1 "$N"); do
  # 0.3 s to 6 s: the start, the middle of a level, its result and saving.
  delay=$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.3 + (r % 5700) / 1000 }')
  # Line by line, so what the bot said before the kill is all in the log.
  stdbuf -oL -eL "$SALON" --autoplay --levels all --data "$DATA" --seed "$i" > "$DATA/run-$i.log" 2>&1 &
  pid=$!
  sleep "$delay"
  if kill -9 "$pid" 2> /dev/null; then
    killed=$((killed + 1))
    wait "$pid" 2> /dev/null || true
  else
    # It ended before the kill: it must have ended well.
    finished=$((finished + 1))
    status=0
    wait "$pid" 2> /dev/null || status=$?
    if [ "$status" -ne 0 ]; then
      tail -n 20 "$DATA/run-$i.log"
      fail "the game ended by itself with status $status"
    fi
  fi
  shopped=0
  grep -qE "^autoplay: on the (store|skins|dress-up) screen" "$DATA/run-$i.log" && shopped=1
  rm -f "$DATA/run-$i.log"

  if [ -f "$DATA/prefs.sqlite" ]; then
    check=$(sqlite3 "$DATA/prefs.sqlite" "PRAGMA integrity_check" 2>&1 || true)
    [ "$check" = "ok" ] || fail "the preference store is damaged: $check"
  fi
  newLevel=$(pref LevelId) newCurrent=$(pref EventLevelId) newCoins=$(pref CoinFloat)
  less "$newCurrent" "$current" && fail "EventLevelId went back from $current to $newCurrent"
  if less "$newLevel" "$level" && ! less "$current" "$newCurrent"; then
    fail "LevelId went back from $level to $newLevel"
  fi
  if less "$newCoins" "$coins" && [ "$shopped" -eq 0 ]; then
    fail "the coins went back from $coins to $newCoins in a run that bought nothing"
  fi
  newPhotos=$(listed) || fail "the album list is not whole JSON"
  for p in $photos; do
    grep -qxF "$p" <<< "$newPhotos" || fail "the album lost $p"
  done
  ls "$DATA" | grep -q "corrupt" && fail "a damaged file was set aside: $(ls "$DATA" | grep corrupt)"
  level=$newLevel current=$newCurrent coins=$newCoins photos=$newPhotos
done
echo "crash test: $N runs ($killed killed, $finished ended by themselves); store whole;" \
  "LevelId $level, EventLevelId $current, coins $coins, $(wc -w <<< "$photos") album photos; nothing went back"
rm -rf "$DATA"
