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

exit_through_menu "$answered"

echo "PASS: a stalled sound server delays no answer of zorbatel2 and not its end"
