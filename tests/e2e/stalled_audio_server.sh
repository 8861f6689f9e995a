#!/usr/bin/env bash
# End to end: zorbatel2 with a sound server that takes the connection and
# never answers (a listener at the runtime folder's pulse/native that never
# accepts, as a hung PulseAudio). Real clicks: every answer of exercise 1 is
# painted at once, though its sound starts the audio system; then "Esci" on
# the menu and Yes end the program at once, with status 0.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

# shellcheck source=stalled_sound_server.sh
source "$here/stalled_sound_server.sh"

stop_program
start_stalled_sound_server
launch "$program" env PULSE_SERVER="$stalled_sound_server"

open_exercise1
try_answers exercise1 "${answer_places[@]}"

# --- back to the menu, and "Esci" answered Yes (the default button) ---------------------------

click_on FormZorbatel1 mnuEsci
wait_for_change "$answered" return-question
xdotool key Return
wait_for_change return-question menu-again
windows_before=$(visible_windows)
click_on FormMenu Command1  # "Esci"
new_window exit-question >/dev/null
settle exit-question
xdotool key Return
for _ in $(seq 30); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail exit-question "zorbatel2 still runs 3 seconds after Yes to the exit question"
status=0
wait "$app_pid" || status=$?
app_pid=''
(( status == 0 )) || fail exit-question "zorbatel2 ended with status $status"

echo "PASS: a stalled sound server delays no answer of zorbatel2 and not its end"
