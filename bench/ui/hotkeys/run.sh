#!/usr/bin/env bash
# Runs the hot-key benchmark on a private Xvfb display.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
exec 3< <(Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3
read -r display <&3
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$build/bin/sl-bench-hotkeys"
