#!/usr/bin/env bash
# Runs a test program without root's rights, for the checks that root would
# pass by writing into read-only folders. Root runs a copy of it through
# setpriv as a user and group that own nothing on the machine, with no
# supplementary groups or capabilities and a home folder of its own, so that
# file permissions apply to it as to anyone. This works in a chroot too,
# where the kernel refuses new user namespaces. Anyone else runs it as they
# are. Usage: as_ordinary_user.sh PROGRAM [ARGS...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi

# An id that no account has; LZCALC_TEST_UID chooses another.
id=${LZCALC_TEST_UID:-47811}
if getent passwd "$id" >/dev/null || getent group "$id" >/dev/null; then
  echo "as_ordinary_user: id $id belongs to an account; set LZCALC_TEST_UID" >&2
  exit 1
fi

program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The build tree may lie in a folder that user cannot read: a copy it can.
chmod 755 "$work"
install -m 755 "$program" "$work/"
mkdir "$work/home"
chown "$id:$id" "$work/home"
cd "$work/home"
status=0
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
  HOME="$work/home" TMPDIR="$work/home" \
  setpriv --reuid="$id" --regid="$id" --clear-groups --inh-caps=-all --bounding-set=-all \
  "$work/$(basename "$program")" "$@" || status=$?
exit "$status"
