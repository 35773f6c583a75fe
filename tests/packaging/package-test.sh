#!/usr/bin/env bash
# The Debian package, end to end.
#   package-test.sh build    BUILD OUT   builds the .deb into OUT
#   package-test.sh contents BUILD OUT   control fields, contents, desktop entry, polkit files,
#                                        lintian, and that every tool the program runs is
#                                        depended on
#   package-test.sh install  BUILD OUT   dpkg -i, reconfigure, the program's own switches (and
#                                        that it ignores the test builds' ones), removal and
#                                        purge, the uninstall helper's purge and the forced
#                                        silent uninstall, in a private mount namespace whose
#                                        /etc, /opt, /usr and /var are overlays
# Exit 77 (skipped, with the reason on standard output) when not root or a tool is missing.
set -euo pipefail

mode="$1" build="$2" out="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source_root="$(cd "$here/../.." && pwd -P)"

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }
need() { for t in "$@"; do command -v "$t" >/dev/null || skip "$t is not installed"; done; }

[ "$(id -u)" = 0 ] || skip "the package tests need root (dpkg, mount namespaces)"
need dpkg dpkg-deb cpack

deb() {
    local found
    found="$(ls "$out"/spendlark_*.deb 2>/dev/null | head -n 1)"
    [ -n "$found" ] || fail "no package in $out (Packaging.Build failed?)"
    echo "$found"
}

# Every program path Spendlark runs, outside its own prefix. Each must come from a package the
# .deb depends on, or from an Essential one. A tool the program can do without names the package
# the .deb recommends for it, which this machine need not have installed.
TOOLS=(
    /usr/bin/systemctl /usr/bin/journalctl /usr/bin/coredumpctl=systemd-coredump
    /usr/bin/pkexec
    /usr/bin/certutil /usr/sbin/update-ca-certificates
    /usr/sbin/nft
    /usr/sbin/groupadd /usr/sbin/groupdel /usr/bin/getent /usr/bin/id /usr/sbin/runuser
    /usr/bin/dpkg /usr/bin/dpkg-deb /usr/bin/dpkg-query /usr/bin/zip /usr/bin/curl /usr/bin/bash /bin/sh /usr/bin/timeout
    /usr/bin/secret-tool
)

build_package() {
    rm -rf "$out"
    mkdir -p "$out"
    (cd "$build" && cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1) \
        || { cat "$out/cpack.log"; fail "cpack failed"; }
    rm -rf "$out/_CPack_Packages"
    echo "built $(deb)"
}

check_control() {
    local pkg="$1"
    local version
    version="$(sed -n 's/^project(Spendlark VERSION \([0-9.]*\).*/\1/p' "$source_root/CMakeLists.txt")"
    [ "$(dpkg-deb -f "$pkg" Package)" = spendlark ] || fail "Package field"
    case "$(dpkg-deb -f "$pkg" Version)" in
        "$version"-[0-9]*) ;;
        *) fail "Version $(dpkg-deb -f "$pkg" Version) is not $version-<release>" ;;
    esac
    [ "$(dpkg-deb -f "$pkg" Section)" = utils ] || fail "Section field"
    [ "$(dpkg-deb -f "$pkg" Priority)" = optional ] || fail "Priority field"
    [ "$(dpkg-deb -f "$pkg" Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture field"
    [ "$(basename "$pkg")" = "spendlark_$(dpkg-deb -f "$pkg" Version)_$(dpkg --print-architecture).deb" ] \
        || fail "file name $(basename "$pkg")"
    local description
    description="$(dpkg-deb -f "$pkg" Description)"
    [[ "${description%%$'\n'*}" == *"AI services"* ]] || fail "short description"
    [ "$(wc -l <<<"$description")" -gt 4 ] || fail "long description"
    local depends
    depends="$(dpkg-deb -f "$pkg" Depends)"
    for p in qt6-qpa-plugins libqt6svg6 qt6-translations-l10n systemd pkexec polkitd libnss3-tools ca-certificates nftables passwd curl zip; do
        echo ", $depends," | grep -Eq "[ ,]$p( \\([^)]*\\))?," || fail "Depends lacks $p: $depends"
    done
    echo ", $depends," | grep -q 'libc6' || fail "Depends lacks the shared libraries (shlibdeps): $depends"
    dpkg-deb -f "$pkg" Recommends | grep -q 'gnome-keyring' || fail "Recommends lacks a Secret Service provider"
    for font in fonts-noto-color-emoji fonts-noto-cjk; do
        dpkg-deb -f "$pkg" Recommends | grep -q "$font" || fail "Recommends lacks $font"
    done
    echo "control fields: ok"
}

check_contents() {
    local pkg="$1"
    dpkg-deb --fsys-tarfile "$pkg" | tar -t | sed -e 's|^\./|/|' -e '/\/$/d' | sort >"$out/contents.actual"
    local patterns
    patterns="$(grep -v -e '^#' -e '^$' "$here/contents.txt")"
    local bad=0
    while read -r path; do
        local matched=0
        while read -r pattern; do
            # shellcheck disable=SC2053
            [[ "$path" == $pattern ]] && { matched=1; break; }
        done <<<"$patterns"
        [ "$matched" = 1 ] || { echo "unexpected in the package: $path" >&2; bad=1; }
    done <"$out/contents.actual"
    while read -r pattern; do
        local matched=0
        while read -r path; do
            # shellcheck disable=SC2053
            [[ "$path" == $pattern ]] && { matched=1; break; }
        done <"$out/contents.actual"
        [ "$matched" = 1 ] || { echo "missing from the package: $pattern" >&2; bad=1; }
    done <<<"$patterns"
    [ "$bad" = 0 ] || fail "the package's contents differ from tests/packaging/contents.txt"

    # Binaries are stripped; the desktop entry and polkit files are valid.
    local x="$out/extracted"
    rm -rf "$x" && mkdir -p "$x" && dpkg-deb -x "$pkg" "$x"
    for f in "$x"/opt/spendlark/bin/* "$x"/opt/spendlark/libexec/spendlark/*; do
        file -b "$f" 2>/dev/null | grep -q 'not stripped' && fail "$f is not stripped"
        readelf -S "$f" 2>/dev/null | grep -q '\.debug_info' && fail "$f carries debug information"
    done
    desktop-file-validate "$x/usr/share/applications/com.spendlark.Proxy.desktop" || fail "desktop-file-validate"
    grep -qx 'Exec=/opt/spendlark/bin/spendlark --uninstall' "$x/usr/share/applications/com.spendlark.Proxy.desktop" \
        || fail "the desktop entry has no uninstall action"
    for policy in "$x"/usr/share/polkit-1/actions/*.policy; do
        xmllint --noout --dtdvalid /usr/share/polkit-1/policyconfig-1.dtd "$policy" || fail "$policy is not valid"
        for helper in $(sed -n 's|.*exec.path">\(/opt/[^<]*\)<.*|\1|p' "$policy"); do
            [ -x "$x$helper" ] || fail "$policy names $helper, which the package does not ship"
        done
    done
    echo "contents: ok"
}

check_lintian() {
    local pkg="$1"
    # As root lintian warns about itself; run it as nobody on a copy in a folder of its own,
    # which nobody can reach wherever the build tree is and which also takes lintian's own
    # temporary files.
    local dir
    dir="$(mktemp -d "${TMPDIR:-/tmp}/sl-lintian.XXXXXX")"
    cp "$pkg" "$dir/spendlark.deb" && chmod 0644 "$dir/spendlark.deb" && chmod 0755 "$dir" && chown nobody: "$dir"
    local status=0
    # From inside that folder: lintian goes back to the folder it started in, which nobody may
    # not enter (a build in a home folder).
    (cd "$dir" && runuser -u nobody -- env HOME="$dir" TMPDIR="$dir" lintian --fail-on error,warning --tag-display-limit 0 \
        "$dir/spendlark.deb") >"$out/lintian.log" 2>&1 || status=$?
    rm -rf "$dir"
    cat "$out/lintian.log"
    [ "$status" = 0 ] || fail "lintian"
    echo "lintian: ok"
}

check_depends() {
    local pkg="$1"
    local listed
    listed="$(dpkg-deb -f "$pkg" Depends), $(dpkg-deb -f "$pkg" Recommends)"
    for entry in "${TOOLS[@]}"; do
        local tool="${entry%%=*}" recommended="" owner="" candidate
        [ "$tool" = "$entry" ] || recommended="${entry#*=}"
        if [ -n "$recommended" ] && [ ! -e "$tool" ]; then
            echo ", $(dpkg-deb -f "$pkg" Recommends)," | grep -Eq "[ ,|]$recommended[ ,|]" \
                || fail "$tool should come from $recommended, which the package does not recommend"
            continue
        fi
        # dpkg records some tools under /bin or /sbin, which /usr merges.
        for candidate in "$tool" "$(readlink -f "$tool")" "${tool#/usr}"; do
            owner="$(dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion' | head -n 1 | cut -d: -f1 || true)"
            [ -n "$owner" ] && break
        done
        [ -n "$owner" ] || fail "$tool belongs to no installed package"
        [ "$(dpkg-query -W -f='${Essential}' "$owner")" = yes ] && continue
        echo ", $listed," | grep -Eq "[ ,|]$owner( \\([^)]*\\))?[ ,|]" || fail "$tool comes from $owner, which the package does not list"
    done
    echo "depends: ok"
}

# ---- install, in a private mount namespace -------------------------------------------------

# The file list of the overlaid trees, less dpkg's records, logs and caches, which an install
# and a purge rightly leave changed.
snapshot() {
    find /etc /opt /usr /var -xdev \
        \( -path /var/lib/dpkg -o -path /var/log -o -path /var/cache -o -path /var/lib/ucf \
           -o -path /var/lib/polkit-1 -o -path /var/tmp \) -prune -o -print 2>/dev/null | sort
}

in_namespace() {
    local pkg="$1"
    local home="$out/home"
    mkdir -p "$home"
    # What runs below as root writes its logs and settings to this HOME, not root's.
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$out/runtime" DEBIAN_FRONTEND=noninteractive TMPDIR=/tmp
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
    # The test session's redirections of system folders do not apply: here the system's own
    # folders are the overlays.
    for v in $(compgen -e | grep '^SPENDLARK_'); do unset "$v"; done
    local prefix=/opt/spendlark libexec=/opt/spendlark/libexec/spendlark

    # An agent unit an earlier run left on this machine holds our text, so the purge would
    # rightly take it; start without it (inside the overlay only).
    rm -f /etc/systemd/user/com.spendlark.Proxy.agent.service
    snapshot >"$out/before.list"

    dpkg -i "$pkg" >"$out/dpkg-install.log" 2>&1 || { cat "$out/dpkg-install.log"; fail "dpkg -i"; }
    getent group spendlark-bypass >/dev/null || fail "no group spendlark-bypass after install"
    [ "$(stat -c '%U:%G' "$libexec")" = root:spendlark-bypass ] || fail "$libexec is $(stat -c '%U:%G' "$libexec")"
    [ -f /etc/systemd/user/com.spendlark.Proxy.agent.service ] || fail "no agent unit after install"
    grep -qx "ExecStart=$prefix/bin/spendlark" /etc/systemd/user/com.spendlark.Proxy.agent.service \
        || fail "the agent unit does not start the packaged program"
    # Enabled for every user, so it starts at each user's login, not only the installer's.
    local agent_link=/etc/systemd/user/graphical-session.target.wants/com.spendlark.Proxy.agent.service
    [ "$(readlink "$agent_link")" = /etc/systemd/user/com.spendlark.Proxy.agent.service ] \
        || fail "the agent is not enabled for every user after install"
    # An administrator who switched it off keeps it off across a reconfigure (as an upgrade).
    systemctl --global disable com.spendlark.Proxy.agent.service >/dev/null 2>&1 || fail "systemctl --global disable"
    dpkg-reconfigure spendlark >/dev/null 2>&1 || fail "dpkg-reconfigure"
    [ ! -L "$agent_link" ] || fail "a reconfigure enabled the agent again"
    systemctl --global enable com.spendlark.Proxy.agent.service >/dev/null 2>&1 || fail "systemctl --global enable"

    # A monitor added later gets its group and mode through dpkg-reconfigure; a link is left alone.
    cp /usr/bin/true "$libexec/sl-monitor" && chmod 0755 "$libexec/sl-monitor"
    dpkg-reconfigure spendlark >/dev/null 2>&1 || fail "dpkg-reconfigure"
    [ "$(stat -c '%U:%G %a' "$libexec/sl-monitor")" = "root:spendlark-bypass 2755" ] \
        || fail "sl-monitor is $(stat -c '%U:%G %a' "$libexec/sl-monitor")"
    rm -f "$libexec/sl-monitor"
    local bash_before
    bash_before="$(stat -c '%U:%G %a' /usr/bin/bash)"
    ln -s /usr/bin/bash "$libexec/sl-monitor"
    dpkg-reconfigure spendlark >/dev/null 2>&1 || fail "dpkg-reconfigure with a linked monitor"
    [ "$(stat -c '%U:%G %a' /usr/bin/bash)" = "$bash_before" ] || fail "reconfigure changed /usr/bin/bash through a link"
    [ -L "$libexec/sl-monitor" ] || fail "the linked monitor was replaced"
    rm -f "$libexec/sl-monitor"
    echo "install and reconfigure: ok"

    # The program's own switches, as root in a fresh HOME.
    local output status=0
    output="$(timeout 120 "$prefix/bin/spendlark" --clean-stale-artifacts 2>&1)" || status=$?
    [ "$status" = 0 ] || fail "--clean-stale-artifacts exited $status: $output"
    echo "$output" | grep -qx 'sl: nothing to clean up' || fail "--clean-stale-artifacts printed: $output"
    status=0
    output="$(timeout 120 "$prefix/bin/spendlark" --clear-user-defaults 2>&1)" || status=$?
    [ "$status" -le 1 ] || fail "--clear-user-defaults exited $status: $output"
    echo "$output" | grep -q 'Clear user preferences' || fail "--clear-user-defaults printed: $output"
    echo "command-line switches: ok"

    # The packaged program obeys none of the test builds' switches.
    source "$source_root/tests/fixtures/policy_switch.sh"
    rm -rf "$out/test-switches"
    ! policy_switch_obeyed "$prefix/bin/spendlark" "$out/test-switches" || fail "the packaged program read SPENDLARK_POLICY_FILE"
    echo "test switches ignored: ok"

    # A CA copy placed as the trust helper places it goes with the package.
    local ca_dir=/usr/local/share/ca-certificates/spendlark
    mkdir -p "$ca_dir"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "/CN=Spendlark test CA" \
        -keyout "$out/ca.key" -out "$ca_dir/proxy-ca-1000.crt" >/dev/null 2>&1 || fail "openssl"
    update-ca-certificates >/dev/null 2>&1 || fail "update-ca-certificates"
    [ -L /etc/ssl/certs/proxy-ca-1000.pem ] || fail "update-ca-certificates did not take the CA copy"

    dpkg -r spendlark >"$out/dpkg-remove.log" 2>&1 || { cat "$out/dpkg-remove.log"; fail "dpkg -r"; }
    [ ! -e "$ca_dir" ] || fail "the CA copies are still there after removal"
    [ ! -L /etc/ssl/certs/proxy-ca-1000.pem ] || fail "the system store still trusts the CA copy"
    [ ! -e /etc/systemd/user/com.spendlark.Proxy.agent.service ] || fail "the agent unit is still there after removal"
    [ ! -L "$agent_link" ] || fail "the agent is still enabled for every user after removal"
    dpkg --purge spendlark >"$out/dpkg-purge.log" 2>&1 || { cat "$out/dpkg-purge.log"; fail "dpkg --purge"; }
    ! getent group spendlark-bypass >/dev/null || fail "the group is still there after purge"
    snapshot >"$out/after.list"
    if ! diff -u "$out/before.list" "$out/after.list" >"$out/trees.diff"; then
        cat "$out/trees.diff"
        fail "install and purge left the system's trees changed"
    fi
    echo "remove and purge: ok"

    # The uninstaller's privileged helper purges the package itself, while dpkg is not running.
    dpkg -i "$pkg" >"$out/dpkg-install2.log" 2>&1 || { cat "$out/dpkg-install2.log"; fail "second dpkg -i"; }
    status=0
    timeout 300 "$libexec/spendlark-uninstall-admin" purge-package >"$out/helper-purge.log" 2>&1 || status=$?
    [ "$status" = 0 ] || { cat "$out/helper-purge.log"; fail "the uninstall helper's purge exited $status"; }
    [ "$(dpkg-query -W -f='${db:Status-Status}' spendlark 2>/dev/null || echo not-installed)" != installed ] \
        || fail "the package is still installed after the helper's purge"
    echo "uninstall helper purge: ok"

    # The forced silent uninstall, as a management tool runs it with nobody logged in: the
    # package goes, and with it everything that enabled the agent for every user.
    dpkg -i "$pkg" >"$out/dpkg-install3.log" 2>&1 || { cat "$out/dpkg-install3.log"; fail "third dpkg -i"; }
    [ -L "$agent_link" ] || fail "the agent is not enabled for every user after the third install"
    status=0
    timeout 600 "$prefix/bin/spendlark" --uninstall --silent --force >"$out/silent-uninstall.log" 2>&1 || status=$?
    [ "$status" = 0 ] || { cat "$out/silent-uninstall.log"; fail "the forced silent uninstall exited $status"; }
    [ "$(dpkg-query -W -f='${db:Status-Status}' spendlark 2>/dev/null || echo not-installed)" != installed ] \
        || fail "the package is still installed after the forced silent uninstall"
    local left
    left="$(find /etc/systemd/user \( -name 'com.spendlark.*' -o -xtype l \) -printf '%p ' 2>/dev/null || true)"
    [ -z "$left" ] || { cat "$out/silent-uninstall.log"; fail "the forced silent uninstall left in /etc/systemd/user: $left"; }
    snapshot >"$out/after-silent.list"
    if ! diff -u "$out/before.list" "$out/after-silent.list" >"$out/trees-silent.diff"; then
        cat "$out/silent-uninstall.log" "$out/trees-silent.diff"
        fail "the forced silent uninstall left the system's trees changed"
    fi
    echo "forced silent uninstall: ok"
}

install_test() {
    need unshare mount findmnt openssl
    grep -qw overlay /proc/filesystems || skip "no overlay file system"
    local pkg
    pkg="$(deb)"
    local layers="$out/layers"
    rm -rf "$layers" "$out/home" "$out/runtime"
    mkdir -p "$layers"
    # The overlays' upper folders are on a file system of their own, never inside the trees they
    # cover (the build may be under /opt, say); the sources and the build stay reachable under
    # every overlay and under the namespace's own /tmp.
    # shellcheck disable=SC2016
    unshare --mount --propagation private -- bash -c '
        set -euo pipefail
        source "$1"
        KEEP=("$2" "$3")
        layers="$4"
        shift 4
        mount -t tmpfs tmpfs "$layers"
        # What the maintainer scripts and their hooks leave in /tmp goes with the namespace.
        cover /tmp -t tmpfs tmpfs
        for d in etc opt usr var; do
            mkdir -p "$layers/$d.upper" "$layers/$d.work"
            cover "/$d" -t overlay overlay -o "lowerdir=/$d,upperdir=$layers/$d.upper,workdir=$layers/$d.work"
        done
        exec bash "$@"' _ "$source_root/tests/fixtures/support/cover.sh" "$source_root" "$build" "$layers" \
        "$0" in-namespace "$build" "$out" "$pkg"
}

case "$mode" in
    build) build_package ;;
    contents)
        need lintian desktop-file-validate xmllint file readelf
        pkg="$(deb)"
        check_control "$pkg"
        check_contents "$pkg"
        check_depends "$pkg"
        check_lintian "$pkg"
        ;;
    install) install_test ;;
    in-namespace) in_namespace "$4" ;;
    *) fail "unknown mode $mode" ;;
esac
