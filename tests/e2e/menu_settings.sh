#!/usr/bin/env bash
# End to end: the menu window of zorbatel2 with real clicks, read back from
# the screen:
#   - "Suoni attivati" unticked stays unticked on the menu opened again
#     after an exercise;
#   - "Lingua" -> "English" changes the captions at once ("Esci" and the
#     sounds box; "ZORBATEL 1" reads the same);
#   - the exit question (a window of its own): No leaves the menu as it was,
#     Yes ends the program;
#   - started again, the program shows its English captions from the start.
# The program runs from a copy of its folder: the choice of language is
# written beside the program.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=program_copy.sh
source "$here/program_copy.sh"
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

settle start
read -r -a avvio_place <<<"$(avvio_inside)"
avvio_to_menu start menu

# --- places of the menu window ------------------------------------------------------------

locate FormMenu Check1
check1=("${place[@]}")
# The tick box stands at the control's left end, as high as the text.
box_y=$((check1[1] + check1[3] / 2))
tick=($((check1[0] + 3)) $((box_y - 3)) 6 6)
check_caption=($((check1[0] + check1[2] / 8)) $((check1[1] + 3)) $((check1[2] * 7 / 8 - 3)) $((check1[3] - 6)))
inside_as exit_button FormMenu Command1        # "Esci"
inside_as zorbatel1_button FormMenu Command2  # "ZORBATEL 1"
rest() { park_pointer FormMenu; settle "$1"; }
rest menu

# --- "Suoni attivati": untick, go to an exercise and back ---------------------------------

click $((check1[0] + check1[2] / 4)) "$box_y"
wait_for_change menu sounds-off
rest sounds-off
expect_change menu sounds-off "${tick[@]}" "the tick of \"Suoni attivati\""

choose_in_menu 1 sounds-off exercise1
click_on FormZorbatel1 mnuEsci
wait_for_change exercise1 return-question
xdotool key Return
wait_for_change return-question menu-again
rest menu-again
expect_same sounds-off menu-again "${tick[@]}" "on the menu opened again, the unticked \"Suoni attivati\""

# --- "Lingua" -> "English" --------------------------------------------------------------

choose_language menu-again english English "$program"
rest english
expect_change menu-again english "${exit_button[@]}" "the caption of \"Esci\""
expect_change menu-again english "${check_caption[@]}" "the caption of \"Suoni attivati\""
expect_same menu-again english "${zorbatel1_button[@]}" "\"ZORBATEL 1\", the same in English,"

# --- the exit question: No, then Yes --------------------------------------------------------

centre FormMenu Command1  # "Esci"
ex=$cx ey=$cy
windows_before=$(visible_windows)
click "$ex" "$ey"
new_window exit-question >/dev/null
settle exit-question
xdotool key Escape
rest answered-no
[[ $(visible_windows) == "$windows_before" ]] || fail answered-no "the question stays open after No"
expect_same english answered-no "${check_caption[@]}" "after No, the menu"
expect_same english answered-no "${zorbatel1_button[@]}" "after No, the menu"

click "$ex" "$ey"
new_window exit-question-again >/dev/null
settle exit-question-again
xdotool key Return
expect_exit answered-yes

# --- started again: English from the start -------------------------------------------------

launch "$program"
settle restarted
expect_change start restarted "${avvio_place[@]}" "after a restart, the caption of \"Avvio\""

rm -rf "$copy"
echo "PASS: sounds box, language and exit question of the zorbatel2 menu"
