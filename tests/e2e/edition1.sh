#!/usr/bin/env bash
# End to end: the real zorbatel (edition 1), driven with real clicks, drags
# and keys and read back from the screen. Its windows open maximized.
#   - start window, menu, exercise 1: "Dentro" and "Fuori" tried left to
#     right until the right answer (counts, face, "avanti" enabled);
#   - "Azzera conteggio" writes "0" into both counts; the about box and No
#     to the return question leave the window as it was; "avanti" asks anew;
#   - Yes to the return question shows the menu; exercise 6: the symbols
#     dragged onto row 1 until the box takes one;
#   - the exit question: No keeps the menu, Yes ends the program.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

# The session starts zorbatel2; this run is edition 1's.
stop_program
launch "$program_dir/zorbatel"

# The pointer waits where no window has a control, so no hover look stays.
rest() { park_pointer "$window"; settle "$1"; }
# Clicks a menu command of the window on screen and waits for the message
# box it opens.
open_box() {  # open_box <command> <step>
    windows_before=$(visible_windows)
    click_on "$window" "$1"
    locate box
    settle "$2"
}

settle start
click_on FormAvvio BottoneAvvio
wait_for_change start menu
inside_as zorbatel1_button FormMenu Command2
click_on FormMenu Command2  # "ZORBATEL 1"
wait_for_change menu exercise1
window=FormZorbatel1

# --- exercise 1: the answer buttons left to right until the right answer -------------------

scoreboard_places "$window"
inside_as avanti_place "$window" Command2  # "avanti"
rest exercise1

places=()
for button in BtDentro BtFuori; do
    centre "$window" "$button"
    places+=("$cx" "$cy")
done
try_answers exercise1 "${places[@]}"

# --- the menu bar: reset, about box, return question No -------------------------------------

click_on "$window" MenuAzzera
wait_for_change "$answered" reset
rest reset
expect_same exercise1 reset "${right_count[@]}" "after the reset, the right count (not \"0\")"
expect_same exercise1 reset "${wrong_count[@]}" "after the reset, the wrong count (not \"0\")"

open_box MenuInformazioni about-box
xdotool key Return
rest about-closed
[[ $(visible_windows) == "$windows_before" ]] || fail about-closed "the about box stays open"
same_screen reset about-closed || fail about-closed "closing the about box changed the window"

open_box mnuEsci return-question
xdotool key Escape
rest answered-no
[[ $(visible_windows) == "$windows_before" ]] || fail answered-no "the question stays open after No"
same_screen reset answered-no || fail answered-no "No to the return question changed the window"

# --- "avanti": the next question ----------------------------------------------------------

click_on "$window" Command2
wait_for_change answered-no next-question
rest next-question
expect_same exercise1 next-question "${avanti_place[@]}" "on the next question, the disabled look of \"avanti\""

# --- Yes to the return question: the menu again, then exercise 6 -------------------------------

open_box mnuEsci return-question-yes
xdotool key Return
wait_for_change return-question-yes menu-again
window=FormMenu
rest menu-again
expect_same menu menu-again "${zorbatel1_button[@]}" "back on the menu, \"ZORBATEL 1\""
click_on FormMenu Command7  # "ZORBATEL 6"
wait_for_change menu-again exercise6
window=FormZorbatel6
rest exercise6

# --- exercise 6: the two symbols dragged onto row 1 until it takes one --------------------------

inside_as box1 "$window" "Image3(1)"
scoreboard_places "$window"
centre "$window" "Image3(1)"
box_x=$cx box_y=$cy
before=exercise6 taken=''
for symbol in Image1 Image2; do  # inside, outside
    centre "$window" "$symbol"
    drag "$cx" "$cy" "$box_x" "$box_y"
    wait_for_change "$before" "drop$symbol"
    rest "drop$symbol"
    if changed "$before" "drop$symbol" "${box1[@]}"; then
        expect_change "$before" "drop$symbol" "${right_count[@]}" "after a right drop, the right count"
        expect_same "$before" "drop$symbol" "${wrong_count[@]}" "after a right drop, the wrong count"
        taken=drop$symbol
        break
    fi
    expect_change "$before" "drop$symbol" "${wrong_count[@]}" "after a wrong drop, the wrong count"
    expect_same "$before" "drop$symbol" "${right_count[@]}" "after a wrong drop, the right count"
    before=drop$symbol
done
[[ -n $taken ]] || fail "$before" "row 1 took neither symbol"

# --- back to the menu, and the exit question: No, then Yes --------------------------------------

open_box mnuEsci leave-exercise6
xdotool key Return
wait_for_change leave-exercise6 last-menu
window=FormMenu
rest last-menu
open_box Command1 exit-question  # "Esci"
xdotool key Escape
rest exit-answered-no
[[ $(visible_windows) == "$windows_before" ]] || fail exit-answered-no "the question stays open after No"
expect_same last-menu exit-answered-no "${zorbatel1_button[@]}" "after No, the menu"
open_box Command1 exit-question-again
xdotool key Return
expect_exit exit-answered-yes

echo "PASS: zorbatel, edition 1: answer buttons, menu commands, drags and the exit question"
