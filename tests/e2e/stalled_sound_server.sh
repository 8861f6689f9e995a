# shellcheck shell=bash
# A sound server that takes the connection and never answers, as a hung
# PulseAudio (sourced after session.sh): a listener at the runtime folder's
# pulse/native that never accepts. start_stalled_sound_server leaves its
# address in stalled_sound_server (for PULSE_SERVER); the session's end
# stops it with the desktop's processes.
start_stalled_sound_server() {
    local socket=$work/runtime/pulse/native
    mkdir -p "$(dirname "$socket")"
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(64)
time.sleep(600)' "$socket" &
    desktop_pids+=($!)
    for _ in $(seq 50); do [[ -S $socket ]] && break; sleep 0.1; done
    [[ -S $socket ]] || fail start "the stalled sound server did not start"
    stalled_sound_server=unix:$socket
}
