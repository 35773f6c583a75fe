#!/usr/bin/env bash
# Writes src/app/startup-order.txt, the link order of the tray program's own functions: those
# that run from its start until it idles, as bench/app/run.sh starts it (a returning user, a
# tray host, an unlocked keyring), one symbol a line. The program runs under callgrind, whose
# call counts are read DUMP_AFTER seconds after its start (default 30, wall time; the program's
# timers keep wall time, so its first refresh pass is in). It runs twice: as built (no monitor
# installed), then with the test suite's fake monitor in libexec, so that a set-up user's start
# (certificate checks, the monitor's supervision) is laid out too. The first run's functions
# come first, sorted, then those only the second ran, sorted: the measured idle stays compact.
# Rerun it after larger changes to what start-up does: a stale list only leaves some start-up
# code spread out.
#   bench/app/record-startup-order.sh [output file]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${1:-$root/src/app/startup-order.txt}"
dump_after="${DUMP_AFTER:-30}"

work="$(mktemp -d /tmp/sl-startup-order.XXXXXX)"
trap 'rm -rf "$work"' EXIT
cat >"$work/wrap" <<EOF
#!/bin/sh
( sleep $dump_after; callgrind_control --dump \$\$ >/dev/null ) &
exec valgrind --quiet --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no \
  --callgrind-out-file="$work/out" "\$@"
EOF
chmod +x "$work/wrap"
nm --defined-only "$build/bin/spendlark" | awk '$2 ~ /^[tTwW]$/ {print $3}' >"$work/defined"

# record <list>: one run under callgrind; the program's own functions it ran go to <list>.
record() {
  rm -f "$work"/out.*
  ROUNDS=1 SETTLE=$((dump_after + 5)) APP_WRAP="$work/wrap" BUILD_DIR="$build" "$root/bench/app/run.sh" >/dev/null
  # The first dump holds the start and the idle; what the end of the program runs is left out.
  local first
  first="$(ls "$work"/out.* 2>/dev/null | sort -t. -k2 -n | head -1)"
  [ -n "$first" ] || { echo "record-startup-order: callgrind wrote no dump" >&2; exit 1; }
  # Callgrind files some of the program's code (the split-off cold parts) under no object, so
  # each function it ran that the program itself defines is kept.
  python3 - "$first" "$work/defined" "$1" <<'PY'
import re, sys
defined = set(open(sys.argv[2]).read().split())
names, obj = set(), ''
for line in open(sys.argv[1], errors='replace'):
    if line.startswith('ob='):
        obj = line[3:].strip()
    elif line.startswith('fn=') and (obj.endswith('/bin/spendlark') or obj == '???'):
        name = re.sub(r"'\d+$", '', line[3:].strip())
        if name in defined:
            names.add(name)
with open(sys.argv[3], 'w') as f:
    f.writelines(n + '\n' for n in sorted(names))
PY
}

record "$work/bare-install"
monitor="$build/libexec/spendlark/sl-monitor"
fake="$build/tests/fixtures/fake-sl-monitor"
if [ -e "$monitor" ] || [ ! -x "$fake" ]; then
  echo "record-startup-order: no fake monitor to install at $monitor; only the first run is used" >&2
  : >"$work/with-monitor"
else
  cp "$fake" "$monitor"
  trap 'rm -f "$monitor"; rm -rf "$work"' EXIT
  record "$work/with-monitor"
  rm -f "$monitor"
fi
{ cat "$work/bare-install"; sort -u "$work/with-monitor" | comm -13 <(sort -u "$work/bare-install") -; } >"$out"
echo "$(wc -l <"$work/bare-install") + $(($(wc -l <"$out") - $(wc -l <"$work/bare-install"))) functions -> $out"
