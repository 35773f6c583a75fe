#!/usr/bin/env bash
# The program ignores the test switches; its test copy obeys them.
# Usage: test_switches.sh <spendlark> <spendlark-testing>
set -euo pipefail
shipped="$1" testing="$2"
source "$(cd "$(dirname "$0")/../fixtures" && pwd)/policy_switch.sh"
work="$(mktemp -d "${TMPDIR:-/tmp}/sl-test-switches.XXXXXX")"
trap 'rm -rf "$work"' EXIT
policy_switch_obeyed "$testing" "$work/testing" || { echo "FAIL: the test copy ignored SPENDLARK_POLICY_FILE"; exit 1; }
! policy_switch_obeyed "$shipped" "$work/shipped" || { echo "FAIL: the shipped program obeyed SPENDLARK_POLICY_FILE"; exit 1; }
echo PASS
