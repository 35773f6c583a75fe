#!/usr/bin/env bash
# Claude session usage for the status line, written by Spendlark. This file holds a Claude
# session key: it stays owner-only, and the key reaches curl on its standard input, never on
# a command line. Prints "utilization|reset time", or "ERROR:" and a reason.

SESSION_KEY=@SESSION_KEY@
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

key=$(trim "$SESSION_KEY")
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
