#!/usr/bin/env bash
# Validates what the install puts on the desktop: the entry, the AppStream
# metadata and the man pages. Argument: the build's packaging folder.
set -euo pipefail
generated=$1
status=0

desktop-file-validate "$generated"/*.desktop || status=1
# The program has no web page, and appstream 1.0 warns of every component
# without one: that warning, by name, is accepted, and no other (infos and
# pedantic notes do not fail validation).
if ! report=$(appstreamcli validate --no-net --pedantic "$generated"/*.metainfo.xml 2>&1); then
    others=$(grep -E '^[EW]: ' <<<"$report" | grep -v -E '^W: [^ ]+: url-homepage-missing$' || true)
    if [ -n "$others" ] || ! grep -q -E '^W: [^ ]+: url-homepage-missing$' <<<"$report"; then
        echo "$report"
        status=1
    fi
fi

for page in "$generated"/man/*.1; do
    # man prints warnings on stderr and still renders: any line there fails.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
    if [ -n "$warnings" ]; then
        echo "$page:"
        echo "$warnings"
        status=1
    fi
done
exit $status
