#!/usr/bin/env bash
# Start-up time and idle memory of Spendlark against a bare Qt tray program, measured the same
# way from outside: a virtual X server with a tray host (trayer), the time from exec until the
# host holds the program's icon, and the memory SETTLE seconds after that (default 10): resident
# (RSS), proportional (PSS), private, and private dirty, which idle memory is judged on (clean
# file-backed pages are dropped by the kernel for free, and PSS moves with whatever else maps
# the same libraries).
# Spendlark runs as two returning users (setup done) with an unlocked keyring: one without the
# monitor (a fresh home each round), and a set-up user, whose install has the suite's fake
# monitor as sl-monitor (one home, kept between rounds after an unmeasured first start that
# makes its authority). Each round runs the three programs in turn, ROUNDS times (default 5);
# the medians are reported.
# Goal: start < 1.5 × bare + 150 ms. Idle memory is given as PSS and private dirty over the bare
# program's, beside each figure.
# With SMAPS_DIR set, each program's /proc/PID/smaps at the memory reading is kept there
# (spendlark-N.smaps, spendlark-setup-N.smaps, bare-N.smaps); bench/app/smaps-table.py groups
# one by mapping.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
ROUNDS="${ROUNDS:-5}"
SETTLE="${SETTLE:-10}"
SMAPS_DIR="${SMAPS_DIR:-}"

if [ -z "${SL_BENCH_INSIDE:-}" ]; then
  [ -f "$build/build.ninja" ] || "$root/scripts/build"
  cmake --build "$build" --target spendlark sl-bare-tray sl-tray-watch fake-sl-monitor spendlark_translations >/dev/null
  exec env -i PATH="$PATH" LANG=C.UTF-8 SL_BENCH_INSIDE=1 BUILD_DIR="$build" ROUNDS="$ROUNDS" SETTLE="$SETTLE" \
    SMAPS_DIR="$SMAPS_DIR" dbus-run-session -- bash "$0" "$@"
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
mkdir -p "$HOME/.local/share/keyrings" "$XDG_RUNTIME_DIR"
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

# as_user <home> <command...>: runs the command with that user's home and folders.
as_user() {
  local home="$1"
  shift
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" "$@"
}
returning_home() {
  rm -rf "$1"
  mkdir -p "$1/.config/Spendlark" "$1/.local/share"
  printf '[General]\nhasShownWizardOnce=true\nhasCompletedSetup=true\n' >"$1/.config/Spendlark/com.spendlark.Proxy.conf"
}

# The set-up user's install: the same program (a hard link, so the same pages), the build's
# share and helpers, and the fake monitor as sl-monitor.
setup_prefix="$work/setup-prefix"
mkdir -p "$setup_prefix/bin" "$setup_prefix/libexec/spendlark"
ln "$build/bin/spendlark" "$setup_prefix/bin/spendlark" 2>/dev/null || cp "$build/bin/spendlark" "$setup_prefix/bin/spendlark"
ln -s "$build/share" "$setup_prefix/share"
for helper in "$build"/libexec/spendlark/*; do ln -s "$helper" "$setup_prefix/libexec/spendlark/"; done
cp "$build/tests/fixtures/fake-sl-monitor" "$setup_prefix/libexec/spendlark/sl-monitor"
setup_home="$work/home-setup"
returning_home "$setup_home"
as_user "$setup_home" "$build/bench/sl-tray-watch" 3 "$setup_prefix/bin/spendlark" >/dev/null

# watch <which> <round> <home> <program>: one start; prints "ms rss pss private private-dirty".
watch() {
  local which="$1" round="$2" home="$3"
  shift 3
  local smaps=()
  [ -z "$SMAPS_DIR" ] || smaps=(SL_SMAPS_OUT="$SMAPS_DIR/$which-$round.smaps")
  as_user "$home" env "${smaps[@]}" "$build/bench/sl-tray-watch" "$SETTLE" "$@" \
    | sed 's/embed_ms=//; s/[a-z_]*_kib=//g'
}

declare -a app bare setup
for round in $(seq "$ROUNDS"); do
  returning_home "$work/home-plain"
  app+=("$(watch spendlark "$round" "$work/home-plain" "$build/bin/spendlark")")
  setup+=("$(watch spendlark-setup "$round" "$setup_home" "$setup_prefix/bin/spendlark")")
  returning_home "$work/home-bare"
  bare+=("$(watch bare "$round" "$work/home-bare" "$build/bench/sl-bare-tray")")
  printf 'round %s (ms RSS PSS private private-dirty KiB): spendlark %s | set-up user %s | bare %s\n' \
    "$round" "${app[-1]}" "${setup[-1]}" "${bare[-1]}"
done

# medians <rows...>: the median of each column.
medians() {
  printf '%s\n' "$@" | python3 -c '
import sys, statistics
rows = [list(map(float, l.split())) for l in sys.stdin if l.strip()]
print(" ".join(str(statistics.median(c)) for c in zip(*rows)))'
}
read -r am ar ap av ad < <(medians "${app[@]}")
read -r sm sr sp sv sd < <(medians "${setup[@]}")
read -r bm br bp bv bd < <(medians "${bare[@]}")
awk -v am="$am" -v ar="$ar" -v ap="$ap" -v av="$av" -v ad="$ad" \
    -v sm="$sm" -v sr="$sr" -v sp="$sp" -v sv="$sv" -v sd="$sd" \
    -v bm="$bm" -v br="$br" -v bp="$bp" -v bv="$bv" -v bd="$bd" 'BEGIN {
  limit = 1.5*bm + 150;
  printf "median start: spendlark %.1f ms, set-up user %.1f ms, bare %.1f ms (limit %.1f ms) %s %s\n", am, sm, bm, limit,
    (am < limit) ? "PASS" : "FAIL", (sm < limit) ? "PASS" : "FAIL";
  # Idle memory is judged on private dirty pages, against the bare tray program; PSS beside it.
  printf "median idle memory, KiB     %10s %10s %13s %10s %14s\n", "RSS", "PSS", "", "private", "private dirty";
  printf "  spendlark, no monitor     %10d %10d (%5.2fx bare) %10d %14d (%5.2fx bare)\n", ar, ap, ap/bp, av, ad, ad/bd;
  printf "  spendlark, set-up user    %10d %10d (%5.2fx bare) %10d %14d (%5.2fx bare)\n", sr, sp, sp/bp, sv, sd, sd/bd;
  printf "  bare tray program         %10d %10d %13s %10d %14d\n", br, bp, "", bv, bd;
}'
