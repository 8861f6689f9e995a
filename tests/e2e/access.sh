#!/usr/bin/env bash
# End to end: both programs on a private X server with a session bus of their
# own, played with keys alone, with clicks alone (no button held while
# moving) and with one switch, through their boxes, and read back through the
# accessibility tree (access_play.py).
# Usage: access.sh [--openbox] [SCENARIO ...] (all but speech by default;
# --openbox runs them under a window manager, as on a desktop).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program_dir=${ZORBATEL_PROGRAM_DIR:?ZORBATEL_PROGRAM_DIR names the folder of the programs}
window_manager=''
[[ ${1:-} == --openbox ]] && { window_manager=openbox; shift; }
scenarios=("${@:-keyboard clicks reader boxes switch}")
read -r -a scenarios <<<"${scenarios[*]}"

for tool in Xvfb xdotool dbus-run-session import $window_manager; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
/usr/bin/python3 -c "import pyatspi" || { echo "missing python3-pyatspi" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid='' window_manager_pid=''
finish() {
    local status=$?
    [[ -n $window_manager_pid ]] && kill "$window_manager_pid" 2>/dev/null && wait "$window_manager_pid" 2>/dev/null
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
if [[ -n $window_manager ]]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    window_manager_pid=$!
fi

status=0
for edition in 2 1; do
    for scenario in "${scenarios[@]}"; do
        dbus-run-session -- /usr/bin/python3 "$here/access_play.py" "$program_dir" "$edition" "$scenario" || status=1
    done
done
exit "$status"
