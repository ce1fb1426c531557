#!/usr/bin/env bash
# Starts the calculator offscreen with its sound module beside it and the
# start-up probe preloaded, and reads what the probe saw up to the first
# paint:
# - the files mapped then: Qt Multimedia and the sound libraries under it
#   (PulseAudio, libsndfile) wait for the first sound, and the image format
#   plugins wait for the first icon that needs them;
# - that every change of the C library's locale or environment (Qt makes
#   some while the application object is made) found the process on one
#   thread, so that the font reader cannot have raced it.
# Arguments: the lzcalc executable of a build tree, the probe library.
set -euo pipefail
program=$1
probe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "start-up: $*" >&2; exit 1; }

# A copy in a folder of its own, so that its state file starts fresh there.
mkdir "$work/app" "$work/home" "$work/probe"
cp "$program" "$work/app/lzcalc"
for data in "$(dirname "$program")"/{声音,translations,lzcalc-sound.so}; do
  [ -e "$data" ] || fail "no $(basename "$data") beside $program"
  ln -s "$(realpath "$data")" "$work/app/"
done

# LANG=C: Qt then also changes the C library's locale to C.UTF-8.
env -u XDG_DATA_HOME -u LC_ALL HOME="$work/home" LANG=C QT_QPA_PLATFORM=offscreen \
  LD_PRELOAD="$probe" LZCALC_PROBE_DIR="$work/probe" timeout 60 "$work/app/lzcalc" ||
  fail "lzcalc ended with status $?"

maps=$work/probe/maps
[ -s "$maps" ] || fail "no map written at the first paint"
grep -q 'libQt6Widgets' "$maps" || fail "the map lacks Qt Widgets: not the process's map"
if loaded=$(grep -E 'libQt6Multimedia|libpulse|libsndfile|lzcalc-sound|imageformats/|libjpeg' "$maps"); then
  fail "loaded before the first paint:"$'\n'"$(awk '{print $6}' <<<"$loaded" | sort -u)"
fi
echo "start-up: $(awk '$6 ~ /\.so/ {print $6}' "$maps" | sort -u | wc -l) libraries at the first paint, no sound library or image plugin"

read -r _ changes <"$work/probe/changes"
[ "$changes" -gt 0 ] || fail "the probe saw no change of the locale or environment: it did not watch"
racing=$(sed -n 's/^beside other threads //p' "$work/probe/changes")
[ "${racing%% *}" = 0 ] || fail "the locale or environment changed while other threads ran: $racing"
echo "start-up: $changes changes of the locale or environment, each on one thread"
