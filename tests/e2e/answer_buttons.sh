#!/usr/bin/env bash
# End to end: exercise 1 of zorbatel2, an answer-button window, driven with
# real clicks and read back from the screen:
#   - the answer buttons, tried left to right until the right one: a wrong
#     answer counts in "Errati" and shows the frowning face, the right one
#     counts in "Esatti", keeps the smiling face and enables "avanti";
#   - "avanti" asks the next question: "avanti" disabled again, counts kept;
#   - "Azzera conteggio" on the menu bar writes "0" into both counts.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

settle start
avvio_to_menu start menu
choose_in_menu 1 menu exercise1

# --- places of exercise 1 (design 9585 x 6960 below its menu bar) -----------------

menu_bar=$(menu_bar_height exercise1)
(( menu_bar > 10 && menu_bar < 40 )) || fail exercise1 "no menu bar at the top of exercise 1"
use_design 9585 6960 "$menu_bar"
panel=(7440 120)  # PicturesattiErrati; its children are placed inside it
read -r -a face <<<"$(inner $((panel[0] + 480)) $((panel[1] + 120)) 1095 975)"
read -r -a right_count <<<"$(inner $((panel[0] + 1440)) $((panel[1] + 1080)) 495 500)"
read -r -a wrong_count <<<"$(inner $((panel[0] + 1440)) $((panel[1] + 1605)) 495 500)"
avanti=(7920 5640 1335 975)
read -r -a avanti_place <<<"$(inner "${avanti[@]}")"
button_left=(120 1680 4560 6120)  # BtFuori, BtDentroRosso, BtDentroBlu, BtDentroEntrambi
button_top=5280 button_size=(1400 1300)

# The pointer waits where no control reacts to it, so no hover look stays.
rest() { xdotool mousemove "$(x 8400)" "$(y 3500)"; sleep 0.3; settle "$1"; }
rest exercise1

# --- the answer buttons, left to right, until the right answer -------------------------

places=()
for left in "${button_left[@]}"; do
    places+=("$(x $((left + button_size[0] / 2)))" "$(y $((button_top + button_size[1] / 2)))")
done
try_answers exercise1 "${places[@]}"
# Only the smiling face shows when the window opens.
expect_same exercise1 "$answered" "${face[@]}" "after a right answer, the smiling face"
echo "right answer at $answered"

# --- "avanti": the next question ---------------------------------------------------------

click "$(x $((avanti[0] + avanti[2] / 2)))" "$(y $((avanti[1] + avanti[3] / 2)))"
wait_for_change "$answered" next-question
rest next-question
expect_same exercise1 next-question "${avanti_place[@]}" "on the next question, the disabled look of \"avanti\""
expect_same "$answered" next-question "${right_count[@]}" "on the next question, the right count"
expect_same "$answered" next-question "${wrong_count[@]}" "on the next question, the wrong count"

# --- "Azzera conteggio": both counts back to "0" ------------------------------------------

mapfile -t entries < <(menu_entries next-question "$menu_bar")
(( ${#entries[@]} == 3 )) || fail next-question "menu bar entries found at x = ${entries[*]}; expected three"
click "${entries[0]}" $((menu_bar / 2))
wait_for_change next-question reset
rest reset
expect_same exercise1 reset "${right_count[@]}" "after the reset, the right count (not \"0\")"
expect_same exercise1 reset "${wrong_count[@]}" "after the reset, the wrong count (not \"0\")"

echo "PASS: answer buttons, avanti and reset of zorbatel2 exercise 1"
