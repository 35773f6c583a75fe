#!/usr/bin/env bash
# The running program's popover in a real tray under a virtual X server, read and driven
# through AT-SPI, with the program signed in to two profiles and talking to fake services.
# The check runs in a private network and mount namespace: /etc/hosts sends the services' hosts
# to a loopback TLS fake (fake_services.py) and the system CA directory trusts the fake's test CA.
# A click on the icon opens the popover; it shows the figures the fakes serve (Claude session
# 42%, Console 25%, ChatGPT credits 12.3, the key costs), the API key spend of round trips
# another connection wrote to the program's database, the service dots in words, the
# certificate card of a machine without its CA ("Set Up Certificate…") and the monitor strip.
# With the bypass flag forced by a policy file, "Bypass" writes bypassEnabled to the App Group
# file and "Resume" clears it. Once the Claude fake answers 401, a click on Refresh shows the
# expired-session banner; the second profile picked with the keyboard becomes active and the
# figures follow it. Then the monitor is installed and "Set Up Certificate…" makes and trusts the
# CA: the program starts the monitor and the strip reads "Monitor healthy". A root screenshot is
# kept. The namespaces need root: run by anyone else, the check skips (exit 77). Its own PID
# namespace ends with it, and with it whatever the program left running (the monitor).
# Usage: popover_e2e.sh <spendlark binary> <screenshot path> <profile seeding program> <fake monitor>
# The program is the test build's copy, which obeys SPENDLARK_POLICY_FILE.
set -euo pipefail
app="$1"
shot="$2"
seed="$3"
fake_monitor="$4"
here="$(cd "$(dirname "$0")" && pwd)"
hosts_served="claude.ai console.anthropic.com api.anthropic.com chatgpt.com auth.openai.com status.anthropic.com status.spendlark.com"

if [ -z "${SL_POPOVER_E2E_INSIDE:-}" ]; then
  [ "$(id -u)" = 0 ] || { echo "SKIPPED: needs root for its network, mount and PID namespaces"; exit 77; }
  work="$(mktemp -d "${TMPDIR:-/tmp}/sl-popover-e2e.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/home" "$work/tls" "$work/state"
  # A test CA and one certificate for every host the fake serves.
  san=$(printf 'DNS:%s,' $hosts_served); san=${san%,}
  (
    cd "$work/tls"
    openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj "/CN=Popover Check Test CA" \
      -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
    openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr -subj "/CN=claude.ai"
    printf 'subjectAltName=%s\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n' "$san" >server.ext
    openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2 -extfile server.ext
  ) >/dev/null 2>&1 || { echo "FAIL: could not make the test certificates" >&2; exit 1; }
  cp -a /etc/ssl/certs "$work/certs"
  cp "$work/tls/ca.pem" "$work/certs/popover-check-test-ca.pem"
  cat "$work/tls/ca.pem" >>"$work/certs/ca-certificates.crt"
  openssl rehash "$work/certs" >/dev/null 2>&1
  # The program looks for its monitor beside its helpers. A copy of that folder, mounted over it
  # in the namespace, starts without one; the check adds the fake monitor later.
  libexec="$(cd "$(dirname "$app")/.." && pwd)/libexec/spendlark"
  [ -d "$libexec" ] || { echo "FAIL: no helper folder at $libexec" >&2; exit 1; }
  cp -a "$libexec" "$work/libexec"
  rm -f "$work/libexec/sl-monitor"
  { echo "127.0.0.1 localhost"; for h in $hosts_served; do echo "127.0.0.1 $h"; done; } >"$work/hosts"
  # Only the namespace sees the bind mounts and the network; both go when the check ends, and
  # so does every process in it.
  unshare --mount --net --pid --fork --mount-proc -- bash -c '
    set -e
    ip link set lo up
    ip route add default dev lo
    mount --bind "$1/hosts" /etc/hosts
    mount --bind "$1/certs" /etc/ssl/certs
    mount --bind "$1/libexec" "$2"
    shift 2
    exec "$@"' _ "$work" "$libexec" \
    env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" TMPDIR="${TMPDIR:-/tmp}" SL_POPOVER_E2E_INSIDE=1 SL_POPOVER_E2E_WORK="$work" \
    dbus-run-session -- bash "$0" "$@" 2> >(grep -v '^dbus-daemon' >&2)
  exit $?
fi

work="$SL_POPOVER_E2E_WORK"
source "$here/../../fixtures/ui/e2e_session.sh"
e2e_own_bus
e2e_private_home
printf '[General]\nhasShownWizardOnce=true\nhasCompletedSetup=true\n' >"$XDG_CONFIG_HOME/Spendlark/com.spendlark.Proxy.conf"
# The bypass button and the profile switcher are the organisation's to allow.
printf '{"app.ui.bypass.enabled": true, "app.ui.profiles.enabled": true}\n' >"$work/managed.json"
chmod 0644 "$work/managed.json"
export SPENDLARK_POLICY_FILE="$work/managed.json"
group="$XDG_CONFIG_HOME/Spendlark/group.com.spendlark.Proxy.conf"
database="$XDG_DATA_HOME/Spendlark/spendlark.db"

"$seed" >"$work/seed.log" 2>&1 || { cat "$work/seed.log" >&2; fail "could not store the profiles"; }
state="$work/state"
/usr/bin/python3 "$here/fake_services.py" "$work/tls/server.pem" "$work/tls/server.key" "$state" 2>"$work/fake.log" &
pids+=($!)
wait_for 30 test -f "$state/ready" || { cat "$work/fake.log" >&2; fail "the fake services never listened"; }

e2e_start_display a11y

# Focus events tell where the popover is (Qt lists no popup among the application's windows).
focus="$work/focus.txt"
/usr/bin/python3 "$here/atspi.py" watch "$focus" &
pids+=($!)
wait_for 30 test -f "$focus" || fail "no AT-SPI focus watcher"

e2e_start_trayer
# The copy's windows carry the program's own name, which the checks below look for.
RESOURCE_NAME=spendlark "$app" >"$work/app.log" 2>&1 &
pids+=($!)

# Round trips of two API keys, written by a second connection as the monitor would.
has_round_trips_table() { sqlite3 "$database" "SELECT 1 FROM round_trip_records LIMIT 0" >/dev/null 2>&1; }
wait_for 30 has_round_trips_table || fail "the program made no database"
now=$(date +%s)
sqlite3 -cmd ".timeout 10000" "$database" "
  INSERT INTO round_trip_records (event_id, epoch, provider, request_model, usage, request_extras) VALUES
  ('check-1', $now, 'anthropic', 'claude-sonnet-4', '{\"input_tokens\":1000,\"output_tokens\":200,\"estimated_cost_usd\":1.25}',
   '{\"vendor\":\"anthropic\",\"api_key_type\":\"api_key\",\"api_key_prefix\":\"sk-ant-api03-AAAA\"}'),
  ('check-2', $now, 'anthropic', 'claude-sonnet-4', '{\"input_tokens\":500,\"output_tokens\":100,\"estimated_cost_usd\":0.75}',
   '{\"vendor\":\"anthropic\",\"api_key_type\":\"api_key\",\"api_key_prefix\":\"sk-ant-api03-BBBB\"}');" \
  || fail "could not write round trips"

wait_for 30 e2e_icon_docked || fail "the icon never docked"
popup_shown() { xwininfo -root -tree | grep '("spendlark" "Spendlark")' | grep -qE ' 28[0-9]x[0-9]+'; }
# Clicks the middle of the icon, looked up afresh each time (the program rebuilds its icons
# when the profile changes), until the popover shows.
open_popover() {
  local id info ix iy iw ih
  for _ in 1 2 3; do
    id=$(e2e_icon_line | awk '{print $1}')
    info="$(xwininfo -id "$id" 2>/dev/null)" || { sleep 1; continue; }
    read -r ix iy iw ih < <(e2e_geometry <<<"$info")
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
    wait_for 15 popup_shown && return 0
  done
  return 1
}
# The first pass has read every fake before the popover opens (the popover shows what it has).
served() { grep -q "^GET $1" "$state/requests.log"; }
for request in claude.ai/api/organizations/org-1111/usage console.anthropic.com/api/organizations/corg-1/api_keys \
               chatgpt.com/backend-api/wham/usage status.anthropic.com/api/v2/status.json; do
  wait_for 30 served "$request" || { cat "$state/requests.log" >&2 || true; fail "the program never asked for $request"; }
done
sleep 1
open_popover || fail "no popover after the click"
# The keyboard takes it from here: Tab moves to the first control, which tells AT-SPI.
xdotool key Tab

dump() { /usr/bin/python3 "$here/atspi.py" dump "$focus"; }
press() { /usr/bin/python3 "$here/atspi.py" press "$focus" "$1"; }
focused() { /usr/bin/python3 "$here/atspi.py" focused "$focus"; }
shows() { dump | grep -qF -- "$1"; }
expect() { # seconds, text...
  local seconds="$1"; shift
  for text in "$@"; do wait_for "$seconds" shows "$text" || { dump >&2; fail "missing: $text"; }; done
}
# A real pointer click in the middle of the named control.
click() {
  local at
  at=$(/usr/bin/python3 "$here/atspi.py" center "$focus" "$1") || return 1
  xdotool mousemove ${at% *} ${at#* } click 1
}
wait_for 30 shows $'\tRefresh' || { cat "$focus" >&2; dump >&2 || true; fail "no popover read through AT-SPI after the click"; }
# The certificate monitor probes a moment after start-up; a home without a CA is "missing".
expect 20 "Set Up Certificate…"
expect 1 $'\tSettings' "Spendlark status: " "AI telemetry isn't being captured" $'\tBypass' "Profile: Work"
dump | grep -E "Monitor |Checking monitor" >/dev/null || { dump >&2; fail "no monitor strip"; }
# The fakes' figures, and the Claude status page's "minor".
expect 20 "42%" "25%" "12.3" "Claude status: minor issues" "Prod server" "Staging box" "Laptop key" "API Key Spend"
expect 1 "sk-ant-api03-AAA…" "sk-ant-api03-BBB…"

press Bypass || fail "could not press Bypass"
wait_for 30 grep -q '^bypassEnabled=true' "$group" || fail "Bypass did not write bypassEnabled=true"
expect 5 "Bypass active — telemetry paused"
mkdir -p "$(dirname "$shot")"
import -window root "$shot"
press Resume || fail "could not press Resume"
wait_for 30 grep -q '^bypassEnabled=false' "$group" || fail "Resume did not write bypassEnabled=false"

# The session key is refused from now on: a click on Refresh reports it.
touch "$state/expired"
click Refresh || fail "could not click Refresh"
# A timed pass that began before the refusal may end after the click's and clear the banner;
# a second click then settles it.
if ! wait_for 10 shows "Session expired — reconnect in Settings"; then
  click Refresh || fail "could not click Refresh"
fi
expect 20 "Session expired — reconnect in Settings"
rm -f "$state/expired"

# The second profile, picked with the keyboard: Tab to the switcher, Alt+Down, Down, Enter.
focus_events() { wc -l <"$focus"; }
focus_events_over() { [ "$(focus_events)" -gt "$1" ]; }
# Presses a key and waits until AT-SPI reports where the focus went.
key_moving_focus() {
  local before
  before=$(focus_events)
  xdotool key "$1"
  wait_for 20 focus_events_over "$before" || return 1
  # The focus event for the new place is the last one once no more arrive.
  local count
  count=$(focus_events)
  sleep 0.3
  while [ "$(focus_events)" -ne "$count" ]; do count=$(focus_events); sleep 0.3; done
}
# Where things stood when a key moved the focus nowhere.
focus_trouble() {
  { echo "-- focus events:"; tail -5 "$focus"; echo "-- focused:"; focused || true
    echo "-- windows:"; xwininfo -root -tree | grep -i spendlark || true; echo "-- popover:"; dump || true; } >&2
}
for _ in $(seq 1 30); do
  focused | grep -qF "Profile: Work" && break
  key_moving_focus Tab || { focus_trouble; fail "Tab moved the focus nowhere"; }
done
focused | grep -qF "Profile: Work" || fail "Tab never reached the profile switcher"
key_moving_focus alt+Down || { focus_trouble; fail "Alt+Down did not open the profile menu"; }
# The menu and then its first item take the focus, each with an event of its own.
on_first_profile() { focused | grep -qE $'menu item\tWork$'; }
wait_for 20 on_first_profile || { focused >&2 || true; fail "the profile menu did not start on the first profile"; }
xdotool key Down Return
lab=$(awk '{print $2}' "$work/seed.log")
wait_for 30 grep -qi "^activeProfileId=$lab" "$XDG_CONFIG_HOME/Spendlark/com.spendlark.Proxy.conf" || fail "the second profile did not become active"
# A profile switch rebuilds the popover, which closes it; the next click opens the new one.
popup_gone() { ! popup_shown; }
wait_for 30 popup_gone || fail "the popover stayed open across the profile switch"
wait_for 30 served claude.ai/api/organizations/org-2222/usage || fail "the second profile's usage was never asked for"
open_popover || { xwininfo -root -tree | grep -i spendlark >&2; fail "no popover after the second click"; }
xdotool key Tab
expect 20 "Profile: Lab" "67%"
for gone in "42%" "12.3" "Prod server"; do
  shows "$gone" && { dump >&2; fail "still shows $gone after the switch"; }
done
import -window root "${shot%.png}-second-profile.png"

# The monitor arrives; setting up the certificate makes the CA with it, trusts it in the user's
# NSS database and starts the monitor, which the watchdog then finds healthy.
cp "$fake_monitor" "$work/libexec/sl-monitor"
press "Set Up Certificate…" || fail "could not press Set Up Certificate…"
wait_for 30 grep -q '^monitorHealthy=true' "$group" || { dump >&2; fail "the monitor was never found healthy"; }
expect 20 "Monitor healthy"
for gone in "Set Up Certificate…" "Checking monitor" "Monitor unhealthy"; do
  shows "$gone" && { dump >&2; fail "still shows $gone with the monitor healthy"; }
done
import -window root "${shot%.png}-monitor-healthy.png"
echo "PASS (screenshots: $shot, ${shot%.png}-second-profile.png, ${shot%.png}-monitor-healthy.png)"
