#!/usr/bin/env bash
# Claude session usage for the status line, written by Spendlark: no session key is set up,
# so there is nothing to fetch.
echo "ERROR:NO_SESSION_KEY"
exit 1
