#!/usr/bin/env bash
# `cmake --install BUILD --prefix DIR` writes every file under DIR: the program, its helpers and
# resources, and what the package later moves to the desktop's, polkit's and systemd's folders.
# The install manifest lists every file it wrote. cmake writes that manifest into the build
# tree, so a user who cannot write there skips (77) with the reason.
# Usage: install-prefix-test.sh BUILD OUT
set -euo pipefail
build="$1" out="$2"

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

[ -w "$build" ] || skip "cmake --install writes its manifest into $build, which $(id -un) cannot write"

prefix="$out/prefix"
rm -rf "$out"
mkdir -p "$out"
cmake --install "$build" --prefix "$prefix" >"$out/install.log" 2>&1 || { cat "$out/install.log"; fail "cmake --install"; }

manifest="$build/install_manifest.txt"
[ -s "$manifest" ] || fail "no install manifest"
outside="$(grep -v "^$prefix/" "$manifest" || true)"
[ -z "$outside" ] || fail "written outside the prefix: $outside"

for f in bin/spendlark libexec/spendlark/spendlark-network-extension share/spendlark/build-info.json \
         lib/systemd/system/com.spendlark.Proxy.network-extension@.service \
         share/applications/com.spendlark.Proxy.desktop \
         share/icons/hicolor/scalable/apps/com.spendlark.Proxy.svg \
         share/polkit-1/actions/com.spendlark.Proxy.network-extension.policy \
         share/polkit-1/rules.d/50-spendlark-network-extension.rules \
         share/doc/spendlark/copyright share/lintian/overrides/spendlark; do
    [ -f "$prefix/$f" ] || fail "missing from the prefix: $f"
done
echo "$(wc -l <"$manifest") files, all under $prefix"
