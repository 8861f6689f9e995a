#!/usr/bin/env bash
# End to end on a desktop (ZORBATEL_DESKTOP), read from the screen and from
# the layout zorbatel2 writes, so that it needs nothing of the desktop's own:
# the exit question and the return-to-menu question stand centred on their
# window (within 2 pixels), hold the keyboard (Escape and Tab with Return
# answer No, Return answers Yes) and no panel comes over any row of the
# window while they are open.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

# --- the questions ------------------------------------------------------------------------------

settle start
avvio_to_menu start menu
park_pointer FormMenu
settle menu
open_question FormMenu Command1 menu exit-question
xdotool key Escape
expect_answered_no FormMenu menu answered-escape

choose_in_menu 1 answered-escape exercise1
park_pointer FormZorbatel1
settle exercise1
open_question FormZorbatel1 mnuEsci exercise1 return-question
xdotool key Return
wait_for_change return-question menu-again
park_pointer FormMenu
settle menu-again
open_question FormMenu Command1 menu-again exit-question-tab
xdotool key Tab
sleep 0.2
xdotool key Return
expect_answered_no FormMenu menu-again answered-tab keys
echo "PASS: the questions stood centred on their window, with the keyboard, and no panel over it${desktop:+ on $desktop}"
