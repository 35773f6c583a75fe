#!/usr/bin/env bash
# The running program's popover in a real tray under a virtual X server, read and driven
# through AT-SPI: a click on the icon opens it; it shows the header's buttons, the service
# dots in words, the certificate card of a machine without its CA ("Set Up Certificate…") and
# the monitor strip; with the bypass flag forced by a policy file, "Bypass" writes
# bypassEnabled to the App Group file and "Resume" clears it. A root screenshot is kept.
# Usage: popover_e2e.sh <spendlark binary> <screenshot path>
set -euo pipefail
app="$1"
shot="$2"
here="$(cd "$(dirname "$0")" && pwd)"

if [ -z "${SL_POPOVER_E2E_INSIDE:-}" ]; then
  work="$(mktemp -d /tmp/sl-popover-e2e.XXXXXX)"
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/home"
  env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" SL_POPOVER_E2E_INSIDE=1 SL_POPOVER_E2E_WORK="$work" \
    dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
  exit $?
fi

work="$SL_POPOVER_E2E_WORK"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/app.log" ] && tail -20 "$work/app.log" >&2; exit 1; }
wait_for() { # seconds, command...
  local deadline=$(( SECONDS + $1 )); shift
  while [ "$SECONDS" -lt "$deadline" ]; do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_CONFIG_HOME/Spendlark" "$XDG_DATA_HOME/keyrings" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
eval "$(printf pw | gnome-keyring-daemon --unlock --components=secrets)" >/dev/null
export GNOME_KEYRING_CONTROL
printf '[General]\nhasShownWizardOnce=true\nhasCompletedSetup=true\n' >"$XDG_CONFIG_HOME/Spendlark/com.spendlark.Proxy.conf"
# The bypass button is the organisation's to allow.
printf '{"app.ui.bypass.enabled": true}\n' >"$work/managed.json"
chmod 0644 "$work/managed.json"
export SPENDLARK_POLICY_FILE="$work/managed.json"
group="$XDG_CONFIG_HOME/Spendlark/group.com.spendlark.Proxy.conf"

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r display <&3
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORMTHEME
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
wait_for 10 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress || fail "no accessibility bus"

# Focus events tell where the popover is (Qt lists no popup among the application's windows).
focus="$work/focus.txt"
/usr/bin/python3 "$here/atspi.py" watch "$focus" &
pids+=($!)
wait_for 10 test -f "$focus" || fail "no AT-SPI focus watcher"

trayer --edge top --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
pids+=($!)
wait_for 10 xwininfo -name panel || fail "no tray panel"
"$app" >"$work/app.log" 2>&1 &
pids+=($!)
icon_line() { xwininfo -root -tree | grep -A50 '"panel": ("panel" "trayer")' | grep '("spendlark" "Spendlark")' | head -1; }
wait_for 30 bash -c "xwininfo -root -tree | grep -A50 '\"panel\": (\"panel\" \"trayer\")' | grep -q '(\"spendlark\" \"Spendlark\")'" \
  || fail "the icon never docked"
id=$(icon_line | awk '{print $1}')
info="$(xwininfo -id "$id")"
ix=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info"); iy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
iw=$(awk '/Width:/ {print $NF}' <<<"$info"); ih=$(awk '/Height:/ {print $NF}' <<<"$info")
sleep 1
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
popup_shown() { xwininfo -root -tree | grep '("spendlark" "Spendlark")' | grep -qE ' 28[0-9]x[0-9]+'; }
wait_for 10 popup_shown || fail "no popover after the click"
# The keyboard takes it from here: Tab moves to the first control, which tells AT-SPI.
xdotool key Tab

dump() { /usr/bin/python3 "$here/atspi.py" dump "$focus"; }
press() { /usr/bin/python3 "$here/atspi.py" press "$focus" "$1"; }
shows() { dump | grep -qF -- "$1"; }
wait_for 15 shows $'\tRefresh' || { cat "$focus" >&2; dump >&2 || true; fail "no popover read through AT-SPI after the click"; }
# The certificate monitor probes a moment after start-up; a home without a CA is "missing".
wait_for 20 shows "Set Up Certificate…" || { dump >&2; fail "no certificate card"; }
for text in $'\tSettings' "Claude status: " "Spendlark status: " "AI telemetry isn't being captured" $'\tBypass'; do
  shows "$text" || { dump >&2; fail "missing: $text"; }
done
dump | grep -E "Monitor |Checking monitor" >/dev/null || { dump >&2; fail "no monitor strip"; }

press Bypass || fail "could not press Bypass"
wait_for 5 grep -q '^bypassEnabled=true' "$group" || fail "Bypass did not write bypassEnabled=true"
wait_for 5 shows "Bypass active — telemetry paused" || { dump >&2; fail "no paused strip"; }
mkdir -p "$(dirname "$shot")"
import -window root "$shot"
press Resume || fail "could not press Resume"
wait_for 5 grep -q '^bypassEnabled=false' "$group" || fail "Resume did not write bypassEnabled=false"
echo "PASS (screenshot: $shot)"
