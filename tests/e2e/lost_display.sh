#!/usr/bin/env bash
# End to end: the X server goes away while zorbatel2's sound thread waits on a
# sound server that never answers. Each run: exercise 1 opened with real
# clicks, an answer (its sound starts the audio system, which then waits on
# the server), a moment, then the X server killed. zorbatel2 must end with
# status 1, as with a working sound server, and leave no core file: in every
# run, as the crash came in about half of them, at different moments.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"
# shellcheck source=stalled_sound_server.sh
source "$here/stalled_sound_server.sh"

runs=${ZORBATEL_LOST_DISPLAY_RUNS:-12}
stop_program
start_stalled_sound_server
# Any core file is written into the program's working folder.
ulimit -c unlimited
cores=$work/cores
mkdir -p "$cores"
cd "$cores"

for run in $(seq "$runs"); do
    launch "$program" env PULSE_SERVER="$stalled_sound_server"
    open_exercise1
    click "${answer_places[0]}" "${answer_places[1]}"
    # From the first steps of the sound thread to its long wait.
    sleep "0.$((run * 7 % 10))"
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    status=0
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "run$run" "zorbatel2 still runs 10 seconds after its display went"
    wait "$app_pid" || status=$?
    app_pid=''
    (( status == 1 )) || { tail -n 5 "$work/program.log" >&2; fail "run$run" "zorbatel2 ended with status $status"; }
    [[ -n $(ls -A "$cores") ]] && fail "run$run" "a core file was left: $(ls "$cores")"
    # The next run on a new X server.
    start_x_server "${screen_w}x${screen_h}" "xvfb$run" -noreset
    xvfb_pid=$x_server_pid
    export DISPLAY=$x_display
done

echo "PASS: zorbatel2 ended with status 1 and no core file in $runs runs that lost the display during a stalled sound"
