#!/usr/bin/env bash
# The built program in a fresh HOME under a virtual X server, read through AT-SPI: the first
# run opens "Spendlark Setup" holding the wizard at its provider choice; a run after one that
# ended without saving opens it again; once setup is recorded as completed, no setup window.
# Usage: first_run_e2e.sh <spendlark binary>
set -euo pipefail
app="$1"
here="$(cd "$(dirname "$0")" && pwd)"
atspi="$here/../popover/atspi.py"

source "$here/../../fixtures/ui/e2e_session.sh"
e2e_private_session "$0" "$@"
e2e_private_home
# No Claude Code sign-in on this machine.
export CLAUDE_CONFIG_DIR="$work/claude"
mkdir -p "$CLAUDE_CONFIG_DIR"
prefs="$XDG_CONFIG_HOME/Spendlark/com.spendlark.Proxy.conf"

e2e_start_display a11y

windows() { /usr/bin/python3 "$atspi" windows; }
setup_window() { /usr/bin/python3 "$atspi" window "Spendlark Setup"; }
has_setup_window() { windows | grep -qP '\tSpendlark Setup$'; }
app_registered() { /usr/bin/python3 "$atspi" apps | grep -qx 'Spendlark'; }
start_app() {
  "$app" >>"$work/app.log" 2>&1 &
  app_pid=$!
}
stop_app() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
# The wizard past its Claude Code check, at the provider choice.
expect_wizard() {
  wait_for 30 has_setup_window || { windows >&2 || true; fail "$1: no Spendlark Setup window"; }
  wait_for 15 bash -c "/usr/bin/python3 '$atspi' window 'Spendlark Setup' | grep -qF 'Which accounts do you want to track?'" \
    || { setup_window >&2 || true; fail "$1: the window does not hold the wizard's provider choice"; }
  for text in "Welcome to Spendlark" "Claude" "ChatGPT" $'push button\tNext'; do
    setup_window | grep -qF -- "$text" || { setup_window >&2; fail "$1: missing $text"; }
  done
}

# First run: the wizard, and the program remembers it showed it.
start_app
expect_wizard "first run"
wait_for 10 grep -q '^hasShownWizardOnce=true' "$prefs" || fail "the first showing was not recorded"
grep -q '^hasCompletedSetup=true' "$prefs" && fail "setup counted as completed without a save"
stop_app

# Nothing was saved on the way: the next run asks again.
start_app
expect_wizard "second run"
stop_app

# Setup completed: the program starts without the setup window.
printf 'hasCompletedSetup=true\n' >>"$prefs"
start_app
wait_for 30 app_registered || { /usr/bin/python3 "$atspi" apps >&2 || true; fail "the completed run never came up"; }
sleep 5
kill -0 "$app_pid" 2>/dev/null || fail "the completed run exited"
has_setup_window && { windows >&2; fail "a setup window after setup was completed"; }
stop_app
echo PASS
