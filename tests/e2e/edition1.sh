#!/usr/bin/env bash
# End to end: the real zorbatel (edition 1), driven with real clicks, drags
# and keys and read back from the screen. Its windows open maximized with
# their controls at the design places (15 twips to a pixel) below the menu bar.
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

bar=0
x() { echo $(($1 / 15)); }
y() { echo $((bar + $1 / 15)); }
centre() { echo "$(x $(($1 + $3 / 2))) $(y $(($2 + $4 / 2)))"; }
inner() { echo "$(($(x "$1") + 3)) $(($(y "$2") + 3)) $(($3 / 15 - 6)) $(($4 / 15 - 6))"; }
click_control() { read -r cx cy <<<"$(centre "$@")"; click "$cx" "$cy"; }
# The pointer waits where no window has a control, so no hover look stays.
rest() { xdotool mousemove "$(x 11500)" "$(y 6000)"; sleep 0.3; settle "$1"; }
window_bar() {
    bar=$(menu_bar_height "$1")
    (( bar > 10 && bar < 40 )) || fail "$1" "no menu bar at the top of the exercise"
}
menu_commands() {
    mapfile -t entries < <(menu_entries "$1" "$bar")
    (( ${#entries[@]} == 3 )) || fail "$1" "menu bar entries found at x = ${entries[*]}; expected three"
}
# Clicks a menu bar entry and waits for the message box it opens.
open_box() {  # open_box <entry x> <step>
    windows_before=$(visible_windows)
    click "$1" $((bar / 2))
    new_window "$2" >/dev/null
    settle "$2"
}
zorbatel1=(360 360 3015 915) zorbatel6=(4080 360 3015 915) esci=(7800 5640 3015 975)

settle start
click_control 2400 3360 3855 1215  # "Avvio"
wait_for_change start menu
read -r -a zorbatel1_button <<<"$(inner "${zorbatel1[@]}")"
click_control "${zorbatel1[@]}"
wait_for_change menu exercise1

# --- exercise 1: the answer buttons left to right until the right answer -------------------

window_bar exercise1
read -r -a face <<<"$(inner 9960 840 975 855)"
read -r -a right_count <<<"$(inner 10440 3360 975 615)"
read -r -a wrong_count <<<"$(inner 10440 4200 855 615)"
avanti=(9720 6840 1935 975)
read -r -a avanti_place <<<"$(inner "${avanti[@]}")"
rest exercise1

# BtDentro and BtFuori
read -r -a places <<<"$(centre 720 6240 2055 1695) $(centre 5880 6240 2055 1695)"
try_answers exercise1 "${places[@]}"

# --- the menu bar: reset, about box, return question No -------------------------------------

menu_commands "$answered"
click "${entries[0]}" $((bar / 2))
wait_for_change "$answered" reset
rest reset
expect_same exercise1 reset "${right_count[@]}" "after the reset, the right count (not \"0\")"
expect_same exercise1 reset "${wrong_count[@]}" "after the reset, the wrong count (not \"0\")"

open_box "${entries[1]}" about-box
xdotool key Return
rest about-closed
[[ $(visible_windows) == "$windows_before" ]] || fail about-closed "the about box stays open"
same_screen reset about-closed || fail about-closed "closing the about box changed the window"

open_box "${entries[2]}" return-question
xdotool key Escape
rest answered-no
[[ $(visible_windows) == "$windows_before" ]] || fail answered-no "the question stays open after No"
same_screen reset answered-no || fail answered-no "No to the return question changed the window"

# --- "avanti": the next question ----------------------------------------------------------

click_control "${avanti[@]}"
wait_for_change answered-no next-question
rest next-question
expect_same exercise1 next-question "${avanti_place[@]}" "on the next question, the disabled look of \"avanti\""

# --- Yes to the return question: the menu again, then exercise 6 -------------------------------

open_box "${entries[2]}" return-question-yes
xdotool key Return
bar=0
wait_for_change return-question-yes menu-again
rest menu-again
expect_same menu menu-again "${zorbatel1_button[@]}" "back on the menu, \"ZORBATEL 1\""
click_control "${zorbatel6[@]}"
wait_for_change menu-again exercise6
window_bar exercise6
rest exercise6

# --- exercise 6: the two symbols dragged onto row 1 until it takes one --------------------------

read -r -a box1 <<<"$(inner 10440 1080 615 615)"            # Image3(1)
read -r -a drag_right <<<"$(inner 3240 360 975 615)"        # EtichettaEsatti
read -r -a drag_wrong <<<"$(inner 5400 360 855 615)"        # EtichettaErrati
read -r box_x box_y <<<"$(centre 10440 1080 615 615)"
before=exercise6 taken=''
for symbol in 9480 10440; do  # Image1 (inside), Image2 (outside)
    read -r sx sy <<<"$(centre "$symbol" 5520 735 735)"
    drag "$sx" "$sy" "$box_x" "$box_y"
    wait_for_change "$before" "drop$symbol"
    rest "drop$symbol"
    if changed "$before" "drop$symbol" "${box1[@]}"; then
        expect_change "$before" "drop$symbol" "${drag_right[@]}" "after a right drop, the right count"
        expect_same "$before" "drop$symbol" "${drag_wrong[@]}" "after a right drop, the wrong count"
        taken=drop$symbol
        break
    fi
    expect_change "$before" "drop$symbol" "${drag_wrong[@]}" "after a wrong drop, the wrong count"
    expect_same "$before" "drop$symbol" "${drag_right[@]}" "after a wrong drop, the right count"
    before=drop$symbol
done
[[ -n $taken ]] || fail "$before" "row 1 took neither symbol"

# --- back to the menu, and the exit question: No, then Yes --------------------------------------

menu_commands "$taken"
open_box "${entries[2]}" leave-exercise6
xdotool key Return
bar=0
wait_for_change leave-exercise6 last-menu
rest last-menu
windows_before=$(visible_windows)
click_control "${esci[@]}"
new_window exit-question >/dev/null
settle exit-question
xdotool key Escape
rest exit-answered-no
[[ $(visible_windows) == "$windows_before" ]] || fail exit-answered-no "the question stays open after No"
expect_same last-menu exit-answered-no "${zorbatel1_button[@]}" "after No, the menu"
click_control "${esci[@]}"
new_window exit-question-again >/dev/null
xdotool key Return
expect_exit exit-answered-yes

echo "PASS: zorbatel, edition 1: answer buttons, menu commands, drags and the exit question"
