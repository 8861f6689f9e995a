#!/usr/bin/env bash
# End to end: what a blind child hears. Both programs under Openbox, each
# with a session bus of its own and Orca reading them through a silent
# speech server; played with keys alone, and checked against what Orca writes
# to its debug file as spoken (access_play.py speech). The runs speak English
# (Orca's own words) and the programs their designed Italian.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v orca >/dev/null || { echo "missing tool: orca" >&2; exit 1; }
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
exec bash "$here/access.sh" --openbox speech
