#!/usr/bin/env bash
# Runs the debug page's benchmarks: the log tail (ProxyLogTail against tail -n 20 on a 200 MB
# file) and the Network Log list (10,000 requests against a plain list of the same URLs).
# Usage: bench/debug/run.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
[ -f "$build/build.ninja" ] || "$root/scripts/build"
cmake --build "$build" --target bench_debug bench_debug_netlog >/dev/null
"$build/bench/bench_debug" "$@"
"$build/bench/bench_debug_netlog" "$@"
