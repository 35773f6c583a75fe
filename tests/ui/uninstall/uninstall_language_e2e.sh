#!/usr/bin/env bash
# The uninstaller window ("spendlark --uninstall", the desktop entry's action) in the language
# the person chose: with German in the preferences, AT-SPI reads its confirmation page in German
# under a virtual X server, with none of the page's English texts on it.
# Usage: uninstall_language_e2e.sh <spendlark binary>
set -euo pipefail
app="$1"
here="$(cd "$(dirname "$0")" && pwd)"
atspi="$here/../popover/atspi.py"

source "$here/../../fixtures/ui/e2e_session.sh"
e2e_private_session "$0" "$@"
e2e_private_home
printf '[General]\nAppleLanguages=de\nappLanguage=de\n' >"$XDG_CONFIG_HOME/Spendlark/com.spendlark.Proxy.conf"

# The program under a path of its own: "--uninstall" first stops every other process of its
# executable, which must not reach other tests' programs. It finds its texts beside it.
prefix="$(cd "$(dirname "$app")/.." && pwd)"
mkdir -p "$work/prefix/bin"
ln "$app" "$work/prefix/bin/spendlark" 2>/dev/null || cp "$app" "$work/prefix/bin/spendlark"
ln -s "$prefix/share" "$work/prefix/share"

e2e_start_display a11y
"$work/prefix/bin/spendlark" --uninstall >>"$work/app.log" 2>&1 &
app_pid=$!

title="Spendlark deinstallieren"
windows() { /usr/bin/python3 "$atspi" windows; }
has_window() { windows | grep -qP "\t\Q$title\E$"; }
wait_for 60 has_window || { windows >&2 || true; fail "no window titled \"$title\""; }
page="$(/usr/bin/python3 "$atspi" window "$title")"
for text in "Spendlark deinstallieren?" "Folgendes wird entfernt:" "Alle Geheimnisse von Spendlark im Schlüsselbund" \
            "Abbrechen" "Deinstallieren"; do
  grep -qxP -- "[^\t]*\t\Q$text\E" <<<"$page" || { echo "$page" >&2; fail "the page lacks \"$text\""; }
done
for english in "Uninstall Spendlark?" "This will remove:" "All Spendlark keyring secrets" "Cancel" "Uninstall"; do
  if grep -qxP -- "[^\t]*\t\Q$english\E" <<<"$page"; then echo "$page" >&2; fail "English on the page: \"$english\""; fi
done
echo "uninstaller in German: ok"
