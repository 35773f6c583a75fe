#!/usr/bin/env bash
# Claude session usage for the status line, written by Spendlark. The session key is not in
# this file: each run reads it from the user's keyring (the Secret Service item named below),
# and only while that keyring is unlocked, so the status line never asks for a password. The
# key reaches curl on its standard input, never on a command line. Prints "utilization|reset
# time", or "ERROR:" and a reason.

KEY_SERVICE=@KEY_SERVICE@
KEY_ACCOUNT=@KEY_ACCOUNT@
ORGANIZATION_ID=@ORGANIZATION_ID@
BASE_URL=@BASE_URL@

trim() {
    local s=$1
    s=${s#"${s%%[![:space:]]*}"}
    printf '%s' "${s%"${s##*[![:space:]]}"}"
}
# Text for a double-quoted value of curl's configuration syntax.
quoted() {
    local s=${1//\\/\\\\}
    s=${s//\"/\\\"}
    s=${s//$'\n'/}
    printf '%s' "${s//$'\r'/}"
}
fail() {
    printf 'ERROR:%s\n' "$1"
    exit 1
}

# The key as the keyring gives it without asking: a search shows the secret of an unlocked
# item only and never prompts (a lookup would ask the person to unlock). A locked keyring, a
# missing item or no secret-tool all count as no key.
session_key() {
    command -v secret-tool >/dev/null 2>&1 || return 0
    timeout 5 secret-tool search service "$KEY_SERVICE" account "$KEY_ACCOUNT" </dev/null 2>/dev/null |
        grep -q '^secret = ' || return 0
    timeout 5 secret-tool lookup service "$KEY_SERVICE" account "$KEY_ACCOUNT" </dev/null 2>/dev/null
}

key=$(trim "$(session_key)")
organization=$(trim "$ORGANIZATION_ID")
[ -n "$key" ] || fail NO_SESSION_KEY
[ -n "$organization" ] || fail NO_ORG_CONFIGURED
case $organization in *..* | */*) fail "Invalid organization ID" ;; esac
command -v curl >/dev/null 2>&1 || fail "curl is not installed"

response=$(printf 'url = "%s"\nheader = "Cookie: sessionKey=%s"\nheader = "Accept: application/json"\n' \
    "$(quoted "$BASE_URL/organizations/$organization/usage")" "$(quoted "$key")" |
    curl --config - --silent --max-time 30 --write-out '\n%{http_code} %{exitcode} %{errormsg}' 2>/dev/null)
# The last line is curl's own report: status, exit code, error text.
report=${response##*$'\n'}
body=${response%$'\n'*}
[ "$report" = "$response" ] && body=
http_code=${report%% *}
report=${report#* }
exit_code=${report%% *}
message=${report#* }
[ "$message" = "$report" ] && message=
if [ "$exit_code" != 0 ]; then
    fail "${message:-Failed to fetch usage}"
fi
[ "$http_code" = 200 ] || fail "Failed to fetch usage"

window_re='"five_hour"[[:space:]]*:[[:space:]]*\{([^{}]*)\}'
[[ $body =~ $window_re ]] || fail "Invalid response format"
window=${BASH_REMATCH[1]}
utilization_re='"utilization"[[:space:]]*:[[:space:]]*(-?[0-9]+)(\.0+)?[[:space:]]*(,|$)'
[[ $window =~ $utilization_re ]] || fail "Invalid response format"
utilization=${BASH_REMATCH[1]}
reset=
reset_re='"resets_at"[[:space:]]*:[[:space:]]*"([^"]*)"'
[[ $window =~ $reset_re ]] && reset=${BASH_REMATCH[1]}
printf '%s|%s\n' "$utilization" "$reset"
