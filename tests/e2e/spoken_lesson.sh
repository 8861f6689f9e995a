#!/usr/bin/env bash
# End to end: zorbatel2 heard through a speech-dispatcher of the run's own
# with espeak-ng, driven with real clicks and drags; what it says is read
# from the service's log:
#   - in Italian, exercise 1: the question naming its picture, a kind "try
#     again" after each wrong answer, the answer as a sentence of the right
#     region after the right one;
#   - in English (chosen on "Lingua"), exercise 6: "try again" after a wrong
#     drop, each row's item and region, the full table's praise after the
#     last row;
#   - the service stopped, then none at all: the answers paint, the program
#     ends at once, one line on standard error, no box.
here=$(dirname "${BASH_SOURCE[0]}")
# The language chosen is written beside the program: a copy of its folder.
# shellcheck source=program_copy.sh
source "$here/program_copy.sh"
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"
# shellcheck source=speech_service.sh
source "$here/speech_service.sh"

regions=(Outside InsideRed InsideBlue InsideBoth)  # by region code, as the answer buttons stand
italian=$program_dir/Italiano.lng
english=$program_dir/English.lng

stop_program
start_speech_service
launch "$program" env SPEECHD_ADDRESS="$speech_address"

# --- Italian: exercise 1 --------------------------------------------------------------------

from=$(speech_log_size)
open_exercise1
expect_spoken exercise1 "$italian" "$from" 'question *'
picture=$(lesson_spoken "$italian" "$from")
picture=${picture#question }
echo "asked for $picture"

before=exercise1
for i in 0 1 2 3; do
    from=$(speech_log_size)
    click "${answer_places[2 * i]}" "${answer_places[2 * i + 1]}"
    wait_for_change "$before" "answer$i"
    rest "answer$i"
    if judge_answer "$before" "answer$i" exercise1; then
        expect_spoken "answer$i" "$italian" "$from" "answer $picture ${regions[i]}"
        break
    fi
    expect_spoken "answer$i" "$italian" "$from" 'try again'
    before=answer$i
done
echo "heard the answer $picture ${regions[i]} after $i kind words"

# --- English: exercise 6 ----------------------------------------------------------------------

click_on FormZorbatel1 mnuEsci
wait_for_change "answer$i" return-question
xdotool key Return
wait_for_change return-question menu-again
choose_language menu-again menu-english English "$program"
choose_in_menu 6 menu-english exercise6
exercise=FormZorbatel6
layout_settled exercise6
mapfile -t row_codes < <(row_regions "$exercise")
[[ " ${row_codes[*]} " != *" -1 "* ]] || fail exercise6 "a row shows no item on the drawing"

# drop <symbol's region code> <row> <step>
drop() {
    local sx sy
    centre "$exercise" "Image1($1)"
    sx=$cx sy=$cy
    centre "$exercise" "Image3($2)"
    drag "$sx" "$sy" "$cx" "$cy"
    wait_for_change "$before" "$3"
    before=$3
}
before=exercise6
from=$(speech_log_size)
drop $(( (row_codes[0] + 1) % 4 )) 1 wrong-drop
expect_spoken wrong-drop "$english" "$from" 'try again'
for row in 1 2 3 4 5; do
    from=$(speech_log_size)
    drop "${row_codes[row - 1]}" "$row" "row$row"
    if (( row < 5 )); then
        expect_spoken "row$row" "$english" "$from" "answer * ${regions[row_codes[row - 1]]}"
    else
        # The row's sentence may be cut off by the praise that repeats it.
        expect_spoken "row$row" "$english" "$from" "*answer * ${regions[row_codes[row - 1]]} and table done"
    fi
done
echo "heard the table's rows ${row_codes[*]} and its praise"
stop_program

# --- the service stopped, then none at all -----------------------------------------------------

# run_without_answer <what>: exercise 1 played to the right answer and left
# through "Esci"; one line on standard error tells of no speech.
run_without_answer() {
    local lines_before lines
    lines_before=$(grep -c '^No speech' "$work/program.log" || true)
    open_exercise1
    try_answers exercise1 "${answer_places[@]}"
    exit_through_menu "$answered"
    lines=$(( $(grep -c '^No speech' "$work/program.log" || true) - lines_before ))
    (( lines == 1 )) || fail "$answered" "$1: $lines lines of no speech on standard error"
    echo "$1: played, ended at once, one line of no speech"
}
pause_speech_service
launch "$program" env SPEECHD_ADDRESS="$speech_address"
run_without_answer "the service stopped"
resume_speech_service
launch "$program" env SPEECHD_ADDRESS="unix_socket:$work/speech/run/none.sock"
run_without_answer "no service"

rm -rf "$copy"
echo "PASS: zorbatel2 says the lesson in Italian and English, and plays on without a speech service"
