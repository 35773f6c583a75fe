#!/usr/bin/env bash
# Runs the certificate-health probe benchmark in a private D-Bus session with its own unlocked
# keyring and a temporary HOME, and prints the medians.
# Usage: bench/trust/run.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
if [ -z "${SL_BENCH_INNER:-}" ]; then
  [ -f "$build/build.ninja" ] || "$root/scripts/build"
  cmake --build "$build" --target bench_trust >/dev/null
  home="$(mktemp -d /tmp/sl-trust-bench.XXXXXX)"
  trap 'rm -rf "$home"' EXIT
  env -i PATH="$PATH" LANG=C.UTF-8 SL_BENCH_INNER=1 HOME="$home" BUILD_DIR="$build" dbus-run-session -- bash "$0" "$@"
  exit $?
fi
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$HOME/runtime"
mkdir -p "$HOME/.cache" "$HOME/.local/share/keyrings" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
eval "$(printf pw | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
for _ in $(seq 100); do
  dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
  sleep 0.1
done
"$build/bench/bench_trust" "$@"
