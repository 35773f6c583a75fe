#!/usr/bin/env bash
# Start-up time and idle memory of Spendlark against a bare Qt tray program, measured the same
# way from outside: a virtual X server with a tray host (trayer), the time from exec until the
# host holds the program's icon, and the resident memory SETTLE seconds after that (default 10).
# Each program runs ROUNDS times (default 5), alternating; the medians are reported.
# Spendlark starts as a returning user (setup done) in a fresh home with an unlocked keyring.
# Goal: start < 1.5 × bare + 150 ms, memory < 1.5 × bare.
# With SMAPS_DIR set, each program's /proc/PID/smaps at the memory reading is kept there
# (spendlark-N.smaps, bare-N.smaps); bench/app/smaps-table.py groups one by mapping.
# APP_WRAP, when set, is a command that Spendlark runs under (record-startup-order.sh uses it).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
ROUNDS="${ROUNDS:-5}"
SETTLE="${SETTLE:-10}"
SMAPS_DIR="${SMAPS_DIR:-}"
APP_WRAP="${APP_WRAP:-}"

if [ -z "${SL_BENCH_INSIDE:-}" ]; then
  [ -f "$build/build.ninja" ] || "$root/scripts/build"
  cmake --build "$build" --target spendlark sl-bare-tray sl-tray-watch spendlark_translations >/dev/null
  exec env -i PATH="$PATH" LANG=C.UTF-8 SL_BENCH_INSIDE=1 BUILD_DIR="$build" ROUNDS="$ROUNDS" SETTLE="$SETTLE" \
    SMAPS_DIR="$SMAPS_DIR" APP_WRAP="$APP_WRAP" dbus-run-session -- bash "$0" "$@"
fi

work="$(mktemp -d /tmp/sl-app-bench.XXXXXX)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME/.local/share/keyrings" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
eval "$(printf pw | gnome-keyring-daemon --unlock --components=secrets)"
for _ in $(seq 100); do
  dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
  sleep 0.1
done

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x200x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r display <&3
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
trayer --edge top --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xwininfo -name panel >/dev/null 2>&1 && break; sleep 0.1; done

prefs="$XDG_CONFIG_HOME/Spendlark"
fresh_home() {
  rm -rf "$XDG_DATA_HOME/Spendlark" "$prefs"
  mkdir -p "$prefs"
  printf '[General]\nhasShownWizardOnce=true\nhasCompletedSetup=true\n' >"$prefs/com.spendlark.Proxy.conf"
}

smaps_out() {
  local which="$1" round="$2"
  shift 2
  if [ -n "$SMAPS_DIR" ]; then SL_SMAPS_OUT="$SMAPS_DIR/$which-$round.smaps" "$@"; else "$@"; fi
}

declare -a app_ms app_kib bare_ms bare_kib
for round in $(seq "$ROUNDS"); do
  fresh_home
  read -r a b < <(smaps_out spendlark "$round" "$build/bench/sl-tray-watch" "$SETTLE" $APP_WRAP "$build/bin/spendlark" | sed 's/embed_ms=//; s/rss_kib=//')
  app_ms+=("$a"); app_kib+=("$b")
  read -r a b < <(smaps_out bare "$round" "$build/bench/sl-tray-watch" "$SETTLE" "$build/bench/sl-bare-tray" | sed 's/embed_ms=//; s/rss_kib=//')
  bare_ms+=("$a"); bare_kib+=("$b")
  echo "round $round: spendlark ${app_ms[-1]} ms ${app_kib[-1]} KiB, bare ${bare_ms[-1]} ms ${bare_kib[-1]} KiB"
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
am=$(median "${app_ms[@]}"); ak=$(median "${app_kib[@]}"); bm=$(median "${bare_ms[@]}"); bk=$(median "${bare_kib[@]}")
awk -v am="$am" -v ak="$ak" -v bm="$bm" -v bk="$bk" 'BEGIN {
  printf "median start: spendlark %.1f ms, bare %.1f ms (limit %.1f ms) %s\n", am, bm, 1.5*bm+150, (am < 1.5*bm+150) ? "PASS" : "FAIL";
  printf "median idle RSS: spendlark %d KiB, bare %d KiB (limit %d KiB) %s\n", ak, bk, 1.5*bk, (ak < 1.5*bk) ? "PASS" : "FAIL";
}'
