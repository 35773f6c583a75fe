#!/usr/bin/env bash
# Runs bench_popover in its own session bus, X server and tray (trayer), with a temporary HOME.
# Usage: bench/popover/run.sh [opens]   (from the source tree, after scripts/build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
bench="${BUILD_DIR:-$root/build}/bench/bench_popover"
opens="${1:-100}"
if [ -z "${SL_BENCH_INSIDE:-}" ]; then
  work="$(mktemp -d /tmp/sl-bench-popover.XXXXXX)"
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/home"
  env -i PATH="$PATH" LANG=C.UTF-8 BUILD_DIR="${BUILD_DIR:-}" SL_BENCH_DEBUG="${SL_BENCH_DEBUG:-}" SL_BENCH_FRAME="${SL_BENCH_FRAME:-}" HOME="$work/home" SL_BENCH_INSIDE=1 SL_BENCH_WORK="$work" \
    dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
  exit $?
fi
work="$SL_BENCH_WORK"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Spendlark" "$XDG_DATA_HOME"
chmod 0700 "$XDG_RUNTIME_DIR"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r display <&3
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
trayer --edge top --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xwininfo -name panel >/dev/null 2>&1 && break; sleep 0.1; done
"$bench" "$opens"
