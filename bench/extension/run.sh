#!/usr/bin/env bash
# Benchmarks the network extension inside a private network namespace (run as root):
# bulk throughput of BYTES (default 1 GiB) and the set-up time of CONNECTIONS new
# connections (connect, first bytes, answer), over three paths to the same sink:
#   direct     client → sink on loopback
#   extension  client → nftables redirect → extension → CONNECT → fake monitor (sink)
#   socat      client → nftables redirect → socat (plain TCP relay) → sink
# RUNS runs (default 5) go over the three paths in turn; the summary gives the median run
# and the spread. Then a good client's set-up time alone and among SILENT (default 500)
# connections that never send a byte, in RUNS rounds that alternate the two.
# Goals: extension throughput ≥ 90% of direct; set-up adding < 0.5 ms at the median; the
# good client among the silent ones within 2x of alone and under 50 ms.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
BYTES="${BYTES:-1073741824}"
CONNECTIONS="${CONNECTIONS:-1000}"
ROUNDS="${ROUNDS:-3}"
RUNS="${RUNS:-5}"
SILENT="${SILENT:-500}"
# The measuring client runs as a user of its own: no other program of that user (another
# checkout's application, say) can be taken for the application whose flows are not relayed.
CLIENT_UID="${CLIENT_UID:-4244}"

if [ "$(id -u)" -ne 0 ]; then
  echo "bench/extension/run.sh: run as root (network namespace, nftables)" >&2
  exit 1
fi

if [ -z "${SLNE_BENCH_INSIDE:-}" ]; then
  [ -f "$build/build.ninja" ] || "$root/scripts/build"
  cmake --build "$build" --target slne-bench spendlark-network-extension >/dev/null
  exec unshare --net --mount --propagation private env SLNE_BENCH_INSIDE=1 BUILD_DIR="$build" \
    BYTES="$BYTES" CONNECTIONS="$CONNECTIONS" ROUNDS="$ROUNDS" RUNS="$RUNS" SILENT="$SILENT" CLIENT_UID="$CLIENT_UID" \
    bash "$0" "$@"
fi

work="$(mktemp -d /tmp/slne-bench.XXXXXX)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

ip link set lo up
ip addr add 203.0.113.7/32 dev lo
ip addr add 203.0.113.8/32 dev lo
printf '127.0.0.1 localhost\n203.0.113.7 bench.ai.test\n' >"$work/hosts"
mount --bind "$work/hosts" /etc/hosts

"$build/bench/slne-bench" serve "$work/ports" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/ports" ] && break; sleep 0.05; done
read -r plain monitor <"$work/ports"
plain="${plain#plain=}"
monitor="${monitor#monitor=}"

mkdir -p "$work/config/Spendlark"
printf '[General]\nmonitorPort=%s\ninterceptedDomains=bench.ai.test\n' "$monitor" \
  >"$work/config/Spendlark/group.com.spendlark.Proxy.conf"
XDG_CONFIG_HOME="$work/config" HOME="$work" setpriv --regid 4242 --clear-groups \
  "$build/libexec/spendlark/spendlark-network-extension" --uid "$CLIENT_UID" --bypass-group 4242 2>"$work/extension.log" &
pids+=($!)
for _ in $(seq 200); do grep -q "NE network settings applied" "$work/extension.log" && break; sleep 0.05; done
grep -q "NE network settings applied" "$work/extension.log" || { cat "$work/extension.log"; exit 1; }

socat_port=40443
socat TCP-LISTEN:$socat_port,bind=127.0.0.1,fork,reuseaddr TCP:127.0.0.1:"$plain" &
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

echo "bytes=$BYTES connections=$CONNECTIONS rounds=$ROUNDS runs=$RUNS cpus=$(nproc) kernel=$(uname -r)"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
as_client=(setpriv --reuid "$CLIENT_UID" --regid "$CLIENT_UID" --clear-groups)
"${as_client[@]}" "$build/bench/slne-bench" client "$BYTES" "$CONNECTIONS" "$ROUNDS" "$RUNS" \
  direct=127.0.0.1:"$plain" extension=203.0.113.7:443 socat=203.0.113.8:443
"${as_client[@]}" "$build/bench/slne-bench" silent "$SILENT" 200 "$RUNS" 203.0.113.7:443
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "extension flows: $(grep -c 'RELAY flow' "$work/extension.log"), fail-opens: $(grep -c 'FAILOPEN' "$work/extension.log" || true)"
