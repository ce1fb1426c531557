#!/usr/bin/env bash
# Starts the calculator offscreen with its sound module beside it and reads
# the files mapped in it at its first paint: Qt Multimedia and the sound
# libraries under it (PulseAudio, libsndfile) wait for the first sound, and
# the image format plugins wait for the first icon that needs them.
# Argument: the lzcalc executable of a build tree.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "start-up libraries: $*" >&2; exit 1; }

# A copy in a folder of its own, so that its state file starts fresh there.
mkdir "$work/app" "$work/home"
cp "$program" "$work/app/lzcalc"
for data in "$(dirname "$program")"/{声音,translations,lzcalc-sound.so}; do
  [ -e "$data" ] || fail "no $(basename "$data") beside $program"
  ln -s "$(realpath "$data")" "$work/app/"
done

# The program writes the map at its first paint and ends.
env -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  LZCALC_MAPS_AT_FIRST_PAINT="$work/maps" timeout 60 "$work/app/lzcalc" ||
  fail "lzcalc ended with status $?"
[ -s "$work/maps" ] || fail "no map written at the first paint"
grep -q 'libQt6Widgets' "$work/maps" || fail "the map lacks Qt Widgets: not the process's map"
if loaded=$(grep -E 'libQt6Multimedia|libpulse|libsndfile|lzcalc-sound|imageformats/|libjpeg' "$work/maps"); then
  fail "loaded before the first paint:"$'\n'"$(awk '{print $6}' <<<"$loaded" | sort -u)"
fi
echo "start-up libraries: $(awk '$6 ~ /\.so/ {print $6}' "$work/maps" | sort -u | wc -l) libraries at the first paint, no sound library or image plugin"
