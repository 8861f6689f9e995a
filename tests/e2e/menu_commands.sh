#!/usr/bin/env bash
# End to end: the menu commands of exercise 6 with real message boxes on a
# real window system, read back from the screen:
#   - closing the about box leaves the window as it was (no new question,
#     no new colour);
#   - No to the return-to-menu question leaves it as it was as well;
#   - Yes goes to the menu, and the exercise opened again shows the wrong
#     count it had.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"
# shellcheck source=exercise6.sh
source "$here/exercise6.sh"

# A place with no control that reacts to the pointer, so no hover effect
# stays on the screen once a box has gone.
rest_pointer() { park_pointer "$exercise"; }

# One drop first, right or wrong, so the window has a count of its own to keep.
read -r sx sy <<<"$(symbol_at 0)"
drag "$sx" "$sy" "$box1_x" "$box1_y"
wait_for_change exercise6 dropped
rest_pointer
settle asked
changed exercise6 asked "${right_count[@]}" || changed exercise6 asked "${wrong_count[@]}" ||
    fail asked "the drop changed no count"

# --- "Informazioni": the about box, closed with its OK button -------------------------

click_on "$exercise" MenuInformazioni
wait_for_change asked about-box
xdotool key Return
rest_pointer
settle about-closed
same_screen asked about-closed || fail about-closed "closing the about box changed the window"

# --- "Esci", answered No (the Escape key) --------------------------------------------

click_on "$exercise" mnuEsci
wait_for_change about-closed return-question
xdotool key Escape
rest_pointer
settle answered-no
same_screen asked answered-no || fail answered-no "No to the return question changed the window"

# --- "Esci", answered Yes (the default button), then exercise 6 again -----------------

click_on "$exercise" mnuEsci
wait_for_change answered-no return-question-again
xdotool key Return
wait_for_change return-question-again menu-again
choose_exercise6 menu-again reopened
# Reopening writes " 1" as "1": right-aligned on white, the same pixels.
for count in right_count wrong_count; do
    declare -n counted=$count
    [[ $(region reopened "${counted[@]}") == $(region asked "${counted[@]}") ]] ||
        fail reopened "the reopened exercise does not show the counts it had ($count)"
done

echo "PASS: menu commands of zorbatel2 exercise 6"
