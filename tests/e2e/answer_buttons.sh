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

open_exercise1

# --- the answer buttons, left to right, until the right answer -------------------------

try_answers exercise1 "${answer_places[@]}"
# Only the smiling face shows when the window opens.
expect_same exercise1 "$answered" "${face[@]}" "after a right answer, the smiling face"
echo "right answer at $answered"

# --- "avanti": the next question ---------------------------------------------------------

click_on FormZorbatel1 Command2
wait_for_change "$answered" next-question
rest next-question
expect_same exercise1 next-question "${avanti_place[@]}" "on the next question, the disabled look of \"avanti\""
expect_same "$answered" next-question "${right_count[@]}" "on the next question, the right count"
expect_same "$answered" next-question "${wrong_count[@]}" "on the next question, the wrong count"

# --- "Azzera conteggio": both counts back to "0" ------------------------------------------

click_on FormZorbatel1 MenuAzzera
wait_for_change next-question reset
rest reset
expect_same exercise1 reset "${right_count[@]}" "after the reset, the right count (not \"0\")"
expect_same exercise1 reset "${wrong_count[@]}" "after the reset, the wrong count (not \"0\")"

echo "PASS: answer buttons, avanti and reset of zorbatel2 exercise 1"
