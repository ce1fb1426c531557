#!/usr/bin/env bash
# Runs a command without root's rights, for the checks that root would pass
# by writing into read-only folders. Root runs it in a new user namespace as
# uid 1000: the files it makes are root's outside, but inside it holds no
# capabilities, so file permissions apply to it as to anyone. Anyone else
# runs it as they are. Usage: as_ordinary_user.sh COMMAND [ARGS...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
exec unshare --user --map-user=1000 --map-group=1000 "$@"
