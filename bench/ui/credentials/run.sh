#!/usr/bin/env bash
# Runs the web sign-in benchmark offscreen with a temporary HOME.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/run" && chmod 0700 "$home/run"
env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
  QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu" dbus-run-session -- "$build/bin/sl-bench-websignin" "$@"
