#!/usr/bin/env bash
# End to end: both programs on a private X server with a session bus of their
# own, played with keys alone and with clicks alone (no button held while
# moving), and read back through the accessibility tree (access_play.py).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program_dir=${ZORBATEL_PROGRAM_DIR:?ZORBATEL_PROGRAM_DIR names the folder of the programs}

for tool in Xvfb xdotool dbus-run-session import; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
/usr/bin/python3 -c "import pyatspi" || { echo "missing python3-pyatspi" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=''
finish() {
    local status=$?
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

Xvfb -noreset -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

status=0
for edition in 2 1; do
    for scenario in keyboard clicks reader; do
        dbus-run-session -- /usr/bin/python3 "$here/access_play.py" "$program_dir" "$edition" "$scenario" || status=1
    done
done
exit "$status"
