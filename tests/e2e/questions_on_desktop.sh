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

# Number of pixels of one colour in a screenshot.
pixels_of() { convert "$shots/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:; }

# Opens a question with a click on <control> of <window> (shot before as
# `before`); the question is shot as `step`. Found on the screen where the
# window changed below its menu bar, it stands where the program says, centred
# on the window; neither the desktop nor a panel shows.
open_question() {
    local window=$1 control=$2 before=$3 step=$4 bx by bw bh wx wy ww wh
    locate "$window" client
    local client=("${place[@]}")
    click_on "$window" "$control"
    locate box
    settle "$step"
    read -r bx by bw bh < <(
        convert "$shots/$before.png" "$shots/$step.png" -compose difference -composite \
            -crop "${client[2]}x${client[3]}+${client[0]}+${client[1]}" +repage -threshold 0 -format '%@' info: |
        awk -F'[x+]' -v left="${client[0]}" -v top="${client[1]}" '{ print $3 + left, $4 + top, $1, $2 }')
    (( bw > 100 && bh > 50 )) || fail "$step" "no question box on the screen (changed area ${bw}x$bh+$bx+$by)"
    locate box
    (( ${place[0]} - bx <= 2 && bx - ${place[0]} <= 2 && ${place[1]} - by <= 2 && by - ${place[1]} <= 2 )) ||
        fail "$step" "the box is at $bx,$by on the screen, the program says ${place[0]},${place[1]}"
    locate "$window"
    read -r wx wy ww wh <<<"${place[*]}"
    local dx=$(( (2 * bx + bw) - (2 * wx + ww) )) dy=$(( (2 * by + bh) - (2 * wy + wh) ))
    (( dx <= 4 && dx >= -4 && dy <= 4 && dy >= -4 )) ||
        fail "$step" "the box's centre is $((dx / 2)),$((dy / 2)) pixels from the window's"
    (( $(pixels_of "$step" "$panel_colour") == 0 )) || fail "$step" "a panel shows over the window with the box open"
    (( $(pixels_of "$step" "$desktop_background") == 0 )) || fail "$step" "the desktop shows with the box open"
}

# Waits until the question has gone, leaving the window as shot in `before`
# (with `keys`, where the keys used may have left the window's focus mark,
# the window still on screen).
expect_answered_no() {
    local before=$1 step=$2 keys=${3:-}
    for _ in $(seq 30); do
        shown box || break
        sleep 0.1
    done
    shown box && fail "$step" "the question stays open"
    park_pointer FormMenu
    settle "$step"
    if [[ -n $keys ]]; then
        shown FormMenu || fail "$step" "the menu went after No"
    else
        same_screen "$before" "$step" || fail "$step" "No to the question changed the window"
    fi
}

# --- the questions ------------------------------------------------------------------------------

settle start
avvio_to_menu start menu
park_pointer FormMenu
settle menu
open_question FormMenu Command1 menu exit-question
xdotool key Escape
expect_answered_no menu answered-escape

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
expect_answered_no menu-again answered-tab keys
echo "PASS: the questions stood centred on their window, with the keyboard, and no panel over it${desktop:+ on $desktop}"
