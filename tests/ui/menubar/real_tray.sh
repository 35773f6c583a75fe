#!/usr/bin/env bash
# The running program in a real tray under a virtual X server.
#   xembed: trayer holds the icon; a click on it opens the popover touching the icon's lower
#           edge, inside the screen; a click elsewhere closes it.
#   sni:    a StatusNotifierItem host (no icon geometry); Activate over D-Bus opens the popover
#           at the cursor.
# Usage: real_tray.sh xembed|sni <spendlark binary>
set -euo pipefail
mode="$1"
app="$2"

source "$(cd "$(dirname "$0")" && pwd)/../../fixtures/ui/e2e_session.sh"
# Its own session bus, so the instance check and the tray host meet no other test's program.
e2e_private_session "$0" "$@"
e2e_private_home
# A returning user: no setup wizard before the menu bar.
printf '[General]\nhasShownWizardOnce=true\nhasCompletedSetup=true\n' >"$XDG_CONFIG_HOME/Spendlark/com.spendlark.Proxy.conf"

e2e_start_display

popup_shown() { [ -n "$(e2e_windows)" ]; }
popup_gone() { [ -z "$(e2e_windows)" ]; }

case "$mode" in
xembed)
  e2e_start_trayer
  "$app" >"$work/app.log" 2>&1 &
  pids+=($!)
  wait_for 60 e2e_icon_docked || { cat "$work/app.log" >&2; fail "the icon never docked"; }
  id=$(e2e_icon_line | awk '{print $1}')
  read -r ix iy iw ih < <(xwininfo -id "$id" | e2e_geometry)
  # The first image is drawn a moment after the item is made, and a click before then is lost:
  # click again while no popover shows.
  sleep 1
  for _ in 1 2 3; do
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
    wait_for 15 popup_shown && break
  done
  popup_shown || { cat "$work/app.log" >&2; fail "no popover after the click"; }
  read -r _ px py pw ph _ < <(e2e_windows | head -1)
  echo "icon ${iw}x${ih}+${ix}+${iy}, popover ${pw}x${ph}+${px}+${py}"
  [ $((py - (iy + ih))) -ge -2 ] && [ $((py - (iy + ih))) -le 2 ] || fail "popover not at the icon's lower edge"
  [ "$px" -le $((ix + iw)) ] && [ $((px + pw)) -ge "$ix" ] || fail "popover not under the icon"
  [ "$px" -ge 0 ] && [ $((px + pw)) -le 1024 ] && [ $((py + ph)) -le 768 ] || fail "popover leaves the screen"
  xdotool mousemove 100 600 click 1
  wait_for 30 popup_gone || fail "a click elsewhere left the popover open"
  ;;
sni)
  # Qt shows its item only where a host has registered with the watcher when it starts;
  # otherwise it looks for an XEmbed tray.
  host_registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
      org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered \
      2>/dev/null | grep -q "boolean true"
  }
  tray_settled() { host_registered || ! kill -0 "$tray_pid" 2>/dev/null; }
  # The tray host itself sometimes falls over in its own start-up on a loaded machine; a
  # fresh start then comes up.
  for _ in 1 2 3; do
    gtk-sni-tray-standalone --top --end --watcher --size 32 >"$work/tray.log" 2>&1 &
    tray_pid=$!
    pids+=($tray_pid)
    wait_for 60 tray_settled
    host_registered && break
  done
  host_registered || { cat "$work/tray.log" >&2; fail "no StatusNotifierItem host"; }
  "$app" >"$work/app.log" 2>&1 &
  pids+=($!)
  # Qt registers its item under its unique bus name, at /StatusNotifierItem.
  items() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
      org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher string:RegisteredStatusNotifierItems \
      | grep -o 'string "[^"]*"' | sed 's/string "//; s/"$//; s#/.*##'
  }
  item_registered() { [ -n "$(items)" ]; }
  wait_for 60 item_registered || { cat "$work/app.log" >&2; fail "the item never registered"; }
  sleep 1
  xdotool mousemove 300 200
  dbus-send --session --dest="$(items | tail -1)" --type=method_call /StatusNotifierItem org.kde.StatusNotifierItem.Activate int32:300 int32:200
  wait_for 30 popup_shown || { cat "$work/app.log" >&2; fail "no popover after Activate"; }
  read -r _ px py pw ph _ < <(e2e_windows | head -1)
  echo "popover ${pw}x${ph}+${px}+${py}"
  [ $((py - 201)) -ge -2 ] && [ $((py - 201)) -le 2 ] || fail "popover not below the cursor"
  [ $((px + pw / 2 - 300)) -ge -2 ] && [ $((px + pw / 2 - 300)) -le 2 ] || fail "popover not centred on the cursor"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
echo PASS
