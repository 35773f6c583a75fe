#!/usr/bin/env bash
# Runs the profile slider benchmark in a private D-Bus session with an unlocked gnome-keyring.
exec "$(dirname "$0")/../run.sh" sl-bench-profile-slider
