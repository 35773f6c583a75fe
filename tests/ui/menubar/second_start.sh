#!/usr/bin/env bash
# A second start of the running program under a virtual X server: it leaves with 0 at once and
# the running instance shows itself.
#   tray:    trayer holds the icon; the popover opens at it.
#   no-tray: no tray on the screen; the settings window opens.
# The second start never becomes an instance of its own: one app-start in the monitor lifecycle
# log, one "Spendlark starting" in the log. A root screenshot is kept.
# Usage: second_start.sh tray|no-tray <spendlark binary> <screenshot path>
set -euo pipefail
mode="$1"
app="$2"
shot="$3"

source "$(cd "$(dirname "$0")" && pwd)/../../fixtures/ui/e2e_session.sh"
e2e_private_session "$0" "$@"
e2e_private_home
# A returning user: no setup wizard before the menu bar.
printf '[General]\nhasShownWizardOnce=true\nhasCompletedSetup=true\n' >"$XDG_CONFIG_HOME/Spendlark/com.spendlark.Proxy.conf"
log="$XDG_DATA_HOME/Spendlark/logs/spendlark-app.log"
lifecycle="$XDG_DATA_HOME/Spendlark/proxy-lifecycle.jsonl"

e2e_start_display

popover_shown() { local list; list="$(e2e_windows | grep -v 'Spendlark - Settings' || true)"; [ -n "$list" ]; }
settings_shown() { local list; list="$(e2e_windows)"; [[ "$list" == *"Spendlark - Settings"* ]]; }
launched() { grep -q "AppDelegate: recorded app-start lifecycle event" "$log" 2>/dev/null; }

case "$mode" in
tray)
  e2e_start_trayer
  "$app" >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_for 60 e2e_icon_docked || fail "the icon never docked"
  ;;
no-tray)
  "$app" >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_for 60 launched || fail "the program never launched"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
# Nothing on screen yet but the icon.
popover_shown && fail "a window showed before the second start"

status=0
timeout 60 "$app" >"$work/second.log" 2>&1 || status=$?
[ "$status" = 0 ] || { cat "$work/second.log" >&2; fail "the second start exited $status"; }
# The instance answers the second start before its log line is written.
asked() { grep -q "another start asked this instance to show itself" "$log"; }
wait_for 10 asked || fail "the running instance was never asked"

case "$mode" in
tray)
  wait_for 30 popover_shown || { xwininfo -root -tree | grep -i spendlark >&2; fail "no popover after the second start"; }
  settings_shown && fail "the settings window opened although the tray shows the icon"
  id=$(e2e_icon_line | awk '{print $1}')
  read -r ix iy iw ih < <(xwininfo -id "$id" | e2e_geometry)
  read -r _ px py pw ph _ < <(e2e_windows | head -1)
  echo "icon ${iw}x${ih}+${ix}+${iy}, popover ${pw}x${ph}+${px}+${py}"
  [ $((py - (iy + ih))) -ge -2 ] && [ $((py - (iy + ih))) -le 2 ] || fail "popover not at the icon's lower edge"
  ;;
no-tray)
  wait_for 30 settings_shown || fail "no settings window after the second start"
  ;;
esac

kill -0 "$app_pid" 2>/dev/null || fail "the running instance ended"
[ "$(grep -c '"app-start"' "$lifecycle")" = 1 ] || fail "the lifecycle log has $(grep -c '"app-start"' "$lifecycle") app-start events"
[ "$(grep -c 'Spendlark starting' "$log")" = 1 ] || fail "a second instance started"
mkdir -p "$(dirname "$shot")"
import -window root "$shot"
echo "PASS (screenshot: $shot)"
