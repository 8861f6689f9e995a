#!/usr/bin/env bash
# End to end: what a blind child hears. Both programs on a private X server
# with Openbox, each with a session bus of its own and Orca reading them with
# a silent speech server; played with keys alone, and checked against what
# Orca writes to its debug file as spoken (access_play.py speech).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program_dir=${ZORBATEL_PROGRAM_DIR:?ZORBATEL_PROGRAM_DIR names the folder of the programs}

for tool in Xvfb xdotool dbus-run-session import openbox orca; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
/usr/bin/python3 -c "import pyatspi" || { echo "missing python3-pyatspi" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid='' openbox_pid=''
finish() {
    local status=$?
    [[ -n $openbox_pid ]] && kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

# shellcheck source=x_server.sh
source "$here/x_server.sh"
start_x_server 1280x800 xvfb -noreset
xvfb_pid=$x_server_pid
export DISPLAY=$x_display
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!

# Orca's settings and its silent speech server; the runs speak English
# (Orca's own words) and the programs their designed Italian.
mkdir -p "$work/orca"
cp "$here/orca/orca-customizations.py" "$work/orca/"
export ORCA_PREFS=$work/orca PYTHONPATH=$here/orca${PYTHONPATH:+:$PYTHONPATH}
export LANG=C.UTF-8 HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
unset LANGUAGE LC_ALL LC_MESSAGES

status=0
for edition in 2 1; do
    dbus-run-session -- /usr/bin/python3 "$here/access_play.py" "$program_dir" "$edition" speech || status=1
done
exit "$status"
