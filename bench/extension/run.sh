#!/usr/bin/env bash
# Benchmarks the network extension inside a private network namespace (run as root). The
# extension runs as its unit runs it: as the user whose connections it takes (CLIENT_UID), in
# that user's group, with CAP_NET_ADMIN only; it claims one name, bench.ai.test. Paths to
# the same kind of sink, every client starting with a ClientHello:
#   direct       a user the table leaves alone (DIRECT_UID) → sink
#   passthrough  CLIENT_UID, a name no pattern claims → redirect → extension → origin (sink)
#   relayed      CLIENT_UID, bench.ai.test → redirect → extension → CONNECT → fake monitor (sink)
#   socat        DIRECT_UID → a redirect of its own → socat (plain TCP relay) → sink
# RUNS runs (default 5) go over the paths in turn: bulk throughput of BYTES (default 1 GiB,
# median of ROUNDS) and the set-up time of CONNECTIONS new connections (connect, first bytes,
# answer); the summary gives the median run and the spread. Then COUNT (default 200) HTTPS
# exchanges at once to names no pattern claims, direct and through the extension, RUNS times.
# Then a good client's set-up time alone and among SILENT (default 500) connections that
# never send a byte.
# Goals: pass-through set-up adds < 0.3 ms at the median, throughput ≥ 90% of direct;
# relayed set-up adds < 0.5 ms, throughput ≥ 90%; the HTTPS exchanges' p99 within 1.2x of
# direct; the good client among the silent ones within 2x of alone and under 50 ms.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
BYTES="${BYTES:-1073741824}"
CONNECTIONS="${CONNECTIONS:-1000}"
ROUNDS="${ROUNDS:-3}"
RUNS="${RUNS:-5}"
COUNT="${COUNT:-200}"
SILENT="${SILENT:-500}"
# Users of their own: no other program of theirs (another checkout's application, say) can
# be taken for the application, whose flows are never relayed.
CLIENT_UID="${CLIENT_UID:-4244}"
DIRECT_UID="${DIRECT_UID:-4245}"
BYPASS_GID=4242

if [ "$(id -u)" -ne 0 ]; then
  echo "bench/extension/run.sh: run as root (network namespace, nftables)" >&2
  exit 1
fi

if [ -z "${SLNE_BENCH_INSIDE:-}" ]; then
  [ -f "$build/build.ninja" ] || "$root/scripts/build"
  cmake --build "$build" --target slne-bench spendlark-network-extension >/dev/null
  exec unshare --net --mount --propagation private env SLNE_BENCH_INSIDE=1 BUILD_DIR="$build" \
    BYTES="$BYTES" CONNECTIONS="$CONNECTIONS" ROUNDS="$ROUNDS" RUNS="$RUNS" COUNT="$COUNT" SILENT="$SILENT" \
    CLIENT_UID="$CLIENT_UID" DIRECT_UID="$DIRECT_UID" bash "$0" "$@"
fi

work="$(mktemp -d /tmp/slne-bench.XXXXXX)"
chmod 755 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

ip link set lo up
for a in 203.0.113.7 203.0.113.8 203.0.113.9 203.0.113.10; do ip addr add "$a/32" dev lo; done
{
  printf '127.0.0.1 localhost\n203.0.113.7 bench.ai.test\n'
  for i in $(seq 0 $((COUNT - 1))); do printf '203.0.113.10 site-%d.bench.test\n' "$i"; done
} >"$work/hosts"
mount --bind "$work/hosts" /etc/hosts

mkdir -p "$work/certs"
"$build/bench/slne-bench" serve "$work/ports" "$CLIENT_UID" "$work/certs" 203.0.113.7 203.0.113.9 tls=203.0.113.10 &
pids+=($!)
for _ in $(seq 200); do [ -s "$work/ports" ] && break; sleep 0.05; done
read -r monitor ca <"$work/ports"
monitor="${monitor#monitor=}"
ca="${ca#ca=}"
chmod 644 "$ca"

mkdir -p "$work/config/Spendlark"
printf '[General]\nmonitorPort=%s\ninterceptedDomains=bench.ai.test\n' "$monitor" \
  >"$work/config/Spendlark/group.com.spendlark.Proxy.conf"
chown -R "$CLIENT_UID:$CLIENT_UID" "$work/config"
XDG_CONFIG_HOME="$work/config" HOME="$work" setpriv --reuid "$CLIENT_UID" --regid "$CLIENT_UID" --clear-groups \
  --inh-caps=-all,+net_admin --ambient-caps=+net_admin --bounding-set=-all,+net_admin --no-new-privs -- \
  "$build/libexec/spendlark/spendlark-network-extension" --uid "$CLIENT_UID" --bypass-group "$BYPASS_GID" \
  2>"$work/extension.log" &
pids+=($!)
for _ in $(seq 200); do grep -q "NE network settings applied" "$work/extension.log" && break; sleep 0.05; done
grep -q "NE network settings applied" "$work/extension.log" || { cat "$work/extension.log"; exit 1; }

socat_port=40443
socat TCP-LISTEN:$socat_port,bind=127.0.0.1,fork,reuseaddr TCP:203.0.113.9:443 &
pids+=($!)
nft -f - <<NFT
table ip slnebench {
  chain out {
    type nat hook output priority -100; policy accept;
    ip daddr 203.0.113.8 tcp dport 443 redirect to :$socat_port
  }
}
NFT
sleep 0.2

echo "bytes=$BYTES connections=$CONNECTIONS rounds=$ROUNDS runs=$RUNS https=$COUNT cpus=$(nproc) kernel=$(uname -r)"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
bench="$build/bench/slne-bench"
"$bench" client "$BYTES" "$CONNECTIONS" "$ROUNDS" "$RUNS" \
  direct="$DIRECT_UID",203.0.113.9,443,www.bench.test \
  passthrough="$CLIENT_UID",203.0.113.9,443,www.bench.test \
  relayed="$CLIENT_UID",203.0.113.7,443,bench.ai.test \
  socat="$DIRECT_UID",203.0.113.8,443,www.bench.test
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
"$bench" https "$COUNT" "$RUNS" "$ca" direct="$DIRECT_UID" passthrough="$CLIENT_UID"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
"$bench" silent "$SILENT" 200 "$RUNS" relayed="$CLIENT_UID",203.0.113.7,443,bench.ai.test
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "extension flows: $(grep -c 'RELAY flow' "$work/extension.log") relayed, fail-opens: $(grep -c 'FAILOPEN relay' "$work/extension.log" || true)"
grep -o 'FAILOPEN relay #[0-9]*: [A-Za-z]*' "$work/extension.log" | awk '{print $4}' | sort | uniq -c || true
grep -E '^<3>' "$work/extension.log" | grep -v FAILOPEN | sed 's/#[0-9]*/#n/g; s/:[0-9][0-9]*/:P/g' | sort | uniq -c | sort -rn | head -5 || true
