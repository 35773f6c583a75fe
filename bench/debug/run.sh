#!/usr/bin/env bash
# Runs the log-tail benchmark (ProxyLogTail against tail -n 20 on a 200 MB file).
# Usage: bench/debug/run.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || "$root/scripts/build"
cmake --build "$build" --target bench_debug >/dev/null
"$build/bench/bench_debug" "$@"
