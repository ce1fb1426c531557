#!/usr/bin/env bash
# Builds the .deb from a build tree, unpacks it and runs the unpacked programs:
# lzcalc-eval evaluates, and lzcalc keeps its state in the user's data folder,
# writing nothing beside its executable. Argument: the build folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

# gzip, not xz: the same contents, packed in a fraction of the time.
cpack --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >/dev/null
deb=$(ls "$work"/out/lzcalc_*_amd64.deb)
dpkg-deb -x "$deb" "$work/unpacked"
root=$work/unpacked/usr

dpkg-deb -f "$deb" Depends | grep -q 'qt6-translations-l10n' || fail "no dependency on qt6-translations-l10n"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependency on Qt Widgets"
# The sound module, which the program looks for in ../lib/<multiarch>/lzcalc/.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6multimedia6' || fail "no dependency on Qt Multimedia"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section is not utils"

id=$(basename "$root"/share/applications/*.desktop .desktop)
for file in bin/lzcalc bin/lzcalc-eval lib/"$(gcc -print-multiarch)"/lzcalc/lzcalc-sound.so \
    lib/"$(gcc -print-multiarch)"/lzcalc/lzcalc-print.so \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png \
    share/man/man1/lzcalc.1.gz share/man/man1/lzcalc-eval.1.gz \
    share/doc/lzcalc/copyright share/doc/lzcalc/changelog.gz \
    share/lzcalc/声音/键音01.WAV share/lzcalc/声音/等于.wav \
    share/lzcalc/translations/lzcalc_zh_CN.qm; do
    [ -f "$root/$file" ] || fail "missing $file"
done
file "$root"/share/icons/hicolor/48x48/apps/$id.png | grep -q '48 x 48' || fail "48 pixel icon is not 48 x 48"

result=$("$root/bin/lzcalc-eval" '三加五乘二')
[ "$result" = 13 ] || fail "lzcalc-eval printed '$result'"

# The window, offscreen, as a user with an empty home.
mkdir "$work/home"
ls -A "$root/bin" >"$work/bin-before"
state=$work/home/.local/share/lzcalc/计算器.设
env -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen "$root/bin/lzcalc" &
pid=$!
# The first start writes the defaults while loading and reads them back, so
# the file is left alone: a save at the signal replaces it by a new file.
# (The save is atomic: a file that is there is whole.)
for _ in $(seq 300); do
    [ -f "$state" ] && break
    sleep 0.1
done
[ -f "$state" ] || { kill -KILL $pid; fail "no state file at start in ~/.local/share/lzcalc/"; }
written=$(stat -c %i "$state")
kill -TERM $pid
wait $pid || fail "lzcalc ended with status $? after SIGTERM"
[ -f "$state" ] || fail "no state file in ~/.local/share/lzcalc/ after SIGTERM"
[ "$(stat -c %i "$state")" != "$written" ] || fail "SIGTERM saved no state file in ~/.local/share/lzcalc/"
ls -A "$root/bin" | cmp -s - "$work/bin-before" || fail "something was written beside the executable"
echo "package test: $(basename "$deb") $(stat -c %s "$deb") bytes (gzip), passed"
