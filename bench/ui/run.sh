#!/usr/bin/env bash
# Runs a UI benchmark (default: the sidebar one) in a private D-Bus session with an unlocked
# gnome-keyring.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
  dbus-run-session -- bash -c '
    mkdir -p "$HOME/.local/share/keyrings" "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
    eval "$(printf pw | gnome-keyring-daemon --unlock --components=secrets)"
    for _ in $(seq 100); do
      dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
      sleep 0.1
    done
    exec "$0"' "$build/bin/${1:-sl-bench-sidebar}"
