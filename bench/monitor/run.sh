#!/usr/bin/env bash
# Runs the monitor benchmarks (ownership check vs ss -ltnp, restart vs a bare launch) and prints the medians.
# Usage: bench/monitor/run.sh [probe-rounds] [restart-rounds]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || "$root/scripts/build"
cmake --build "$build" --target bench_monitor >/dev/null
home="$(mktemp -d /tmp/sl-monitor-bench.XXXXXX)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" "$build/bench/bench_monitor" "$@"
