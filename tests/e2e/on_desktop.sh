#!/usr/bin/env bash
# End to end on a desktop (ZORBATEL_DESKTOP: openbox, weston, or empty for a
# bare X server), read back from the screen and from the window system:
#   - zorbatel2's windows cover the whole screen, panels included, and no
#     control of exercise 6 is cut off;
#   - each window switch (start, menu, exercise, menu) leaves the new window
#     alone on screen, in front and with the keyboard, and every window
#     shows the program's one title and names the program's menu entry (its
#     class on X, its application id, the desktop file's name, on Wayland);
#   - after a drag in exercise 6, "Esci" shows its question centred on the
#     window, with no panel over the window; a click on the window leaves the
#     question there and Escape still answers it; Tab and Return answer No;
#     the question has no title bar of the desktop's, so no minimize button;
#     a click on "No" answers it, and Yes (the Return key) goes to the menu;
#   - zorbatel's window fills the screen beside the panel, no more.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

# --- what a screenshot and the window system tell --------------------------------------

# Height of the panel along the top of a screenshot (0 when there is none):
# the rows of the panel's colour down the screen's left edge.
top_panel() {
    convert "$shots/$1.png" -crop "1x80+0+0" +repage -depth 8 txt:- |
    awk -v colour="$panel_colour" 'NR > 1 { if (index($0, colour)) rows = NR - 1; else exit } END { print rows + 0 }'
}

# Size of a window (w h); where the window system tells the place, x y w h.
geometry_of() {
    if [[ $desktop == weston ]]; then
        wayland_windows | awk -v id="$1" '$1 == id { split($4, f, "|"); split(f[4], s, "x"); print s[1], s[2] }'
    else
        xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                 /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
    fi
}

# What a window asked the desktop for (weston) or holds (X): fullscreen, maximized or normal.
state_of() {
    if [[ $desktop == weston ]]; then
        wayland_windows | awk -v id="$1" '$1 == id { split($4, f, "|"); print f[3] }'
    else
        case $(xprop -id "$1" _NET_WM_STATE) in
            *_NET_WM_STATE_FULLSCREEN*) echo fullscreen ;;
            *_NET_WM_STATE_MAXIMIZED_VERT*) echo maximized ;;
            *) echo normal ;;
        esac
    fi
}

# What the desktop matches a window to its menu entry by: the class on X, the
# application id on Wayland, which is the desktop file's name.
menu_entry_id() {
    if [[ $desktop == weston ]]; then
        echo "org.example.zorbatel.$program_class"
    else
        echo "$program_class"
    fi
}

# Title and class (X) or application id (weston) that the desktop shows for a window.
title_of() {
    if [[ $desktop == weston ]]; then
        wayland_windows | awk -v id="$1" '$1 == id { split($4, f, "|"); print f[1] "|" f[2] }'
    else
        echo "$(xprop -id "$1" _NET_WM_NAME | sed -n 's/.* = "\(.*\)"$/\1/p')|$(xprop -id "$1" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')"
    fi
}

# The program's window that has the keyboard, or nothing.
keyboard_window() {
    if [[ $desktop == weston ]]; then
        local surface
        surface=$(wayland_keyboard)
        wayland_windows | awk -v surface="$surface" '$2 == surface { print $1 }'
    else
        local focus
        focus=$(xdotool getwindowfocus 2>/dev/null) || return 0
        visible_windows | grep -x "$focus" || true
    fi
}

# The program's window on top of the others (X; on Weston the newest).
top_window() {
    if [[ $desktop == weston ]]; then
        wayland_windows | awk '{ top = $1 } END { print top }'
        return
    fi
    local stack
    if [[ $desktop == openbox ]]; then
        stack=$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*')
    else
        stack=$(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }')
    fi
    local id top=''
    for id in $stack; do
        visible_windows | grep -qx "$((id))" && top=$((id))
    done
    echo "$top"
}

# The area free of panels (x y w h): X from the window manager; Weston's
# screen less its top panel.
free_area() {
    case $desktop in
        openbox) xprop -root _NET_WORKAREA | awk -F'[=,]' '{ print $2 + 0, $3 + 0, $4 + 0, $5 + 0 }' ;;
        weston) echo 0 "$(top_panel "$1")" "$screen_w" $((screen_h - $(top_panel "$1"))) ;;
        *) echo 0 0 "$screen_w" "$screen_h" ;;
    esac
}

# --- the checks --------------------------------------------------------------------

# The one window of the program after a switch to the window shot as `step`:
# alone, in front, with the keyboard, and titled as the program.
expect_switched_to() {
    local step=$1 windows=''
    for _ in $(seq 30); do
        windows=$(visible_windows)
        [[ $(wc -l <<<"$windows") == 1 && -n $windows && $(keyboard_window) == "$windows" ]] && break
        sleep 0.1
    done
    [[ $(wc -l <<<"$windows") == 1 && -n $windows ]] || fail "$step" "the program shows $(wc -l <<<"$windows") windows"
    [[ $(keyboard_window) == "$windows" ]] || fail "$step" "the new window does not have the keyboard"
    [[ $(top_window) == "$windows" ]] || fail "$step" "the new window is not in front"
    [[ $(title_of "$windows") == "$program_class|$(menu_entry_id)" ]] ||
        fail "$step" "the window is titled \"$(title_of "$windows")\", not as the program and its menu entry"
    window=$windows
}

# zorbatel2's window shot as `step` covers the whole screen, panels included;
# the window on screen now, if given, asked for it.
expect_covers_screen() {
    local step=$1 window=${2:-}
    (( $(pixels_of "$step" "$desktop_background") == 0 )) || fail "$step" "the desktop shows beside the window"
    (( $(pixels_of "$step" "$panel_colour") == 0 )) || fail "$step" "a panel shows over the window"
    [[ -n $window ]] || return 0
    [[ $(state_of "$window") == fullscreen ]] || fail "$step" "the window did not ask the desktop for full screen"
    local size
    size=$(geometry_of "$window")
    [[ $size == "0 0 $screen_w $screen_h" || $size == "$screen_w $screen_h" ]] ||
        fail "$step" "the window is $size, not the whole screen"
}

# --- zorbatel2: start, menu, exercise 6 -------------------------------------------------

# shellcheck source=exercise6.sh
source "$here/exercise6.sh"
expect_covers_screen start
expect_covers_screen menu
expect_switched_to exercise6
expect_covers_screen exercise6 "$window"
echo "zorbatel2 covers the screen; the exercise window is in front with the keyboard"

# --- a drag, then "Esci": the question centred on the window, with the keyboard -----------

read -r sx sy <<<"$(symbol_at 0)"
drag "$sx" "$sy" "$box1_x" "$box1_y"
wait_for_change exercise6 dropped
settle dropped
expect_controls_inside dropped "$exercise"

open_question "$exercise" mnuEsci dropped question

# A click on the window beside the box leaves the box in front, with the keyboard.
if (( bx > screen_w / 2 )); then away_x=$((screen_w / 6)); else away_x=$((screen_w * 2 / 3)); fi
click "$away_x" $((screen_h / 2))
sleep 0.5
settle window-clicked
shown box || fail window-clicked "the question went away"
expect_same question window-clicked "${box_area[@]}" "after a click on the window, the question box"
xdotool key Escape
expect_answered_no "$exercise" dropped answered-escape
# (On a bare X server the keyboard follows the pointer once the box has gone.)
[[ -z $desktop || $(keyboard_window) == "$window" ]] || fail answered-escape "the exercise window did not get the keyboard back"

# No title bar of the desktop's, so no minimize button: a window manager
# would add its frame (X), Qt on Wayland would draw its bar inside a box
# window, with the minimize button third from the right.
windows_before=$(visible_windows)
open_question "$exercise" mnuEsci dropped question-click
if [[ $desktop == openbox ]]; then
    box=$(comm -13 <(echo "$windows_before") <(visible_windows) | head -n1)
    extents=$(xprop -id "$box" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
    [[ $extents == "0, 0, 0, 0" ]] || fail question-click "the window manager frames the question ($extents)"
fi
click $((bx + bw - 8 - 18 * 3 - 5 * 2 + 9)) $((by + 15))
sleep 0.5
settle minimize-place
shown box || fail minimize-place "a click at the top right of the question minimized it"
expect_same question-click minimize-place "${box_area[@]}" "after a click at the top right of the question, the question box"
click_on box boxNo
expect_answered_no "$exercise" dropped answered-no

# Tab goes from "Sì" to "No", and Return presses it.
open_question "$exercise" mnuEsci dropped question-tab
xdotool key Tab
sleep 0.2
xdotool key Return
expect_answered_no "$exercise" dropped answered-tab keys

echo "the question stood centred on the window, kept the keyboard, had no minimize button and took Escape, Tab and a click on No"

# --- Yes: the menu ---------------------------------------------------------------------------

click_on "$exercise" mnuEsci
locate box
settle question-again
xdotool key Return
wait_for_change question-again menu-again
expect_switched_to menu-again
expect_covers_screen menu-again "$window"

# --- zorbatel: the free area beside the panel ------------------------------------------------

stop_program
launch "$program_dir/zorbatel"
settle edition1
expect_switched_to edition1
[[ $(state_of "$window") == maximized ]] || fail edition1 "zorbatel's window did not ask the desktop to maximize it"
read -r fx fy fw fh <<<"$(free_area edition1)"
size=$(geometry_of "$window")
[[ $size == "$fx $fy $fw $fh" || $size == "$fw $fh" ]] || fail edition1 "the window is $size, the free area $fx $fy $fw $fh"
(( $(pixels_of edition1 "$desktop_background") == 0 )) || fail edition1 "the desktop shows beside the window"
panel_pixels=$(pixels_of edition1 "$panel_colour")
[[ -z $desktop ]] || (( panel_pixels > 0 )) || fail edition1 "the window covers the panel"

echo "PASS: zorbatel2 covers the screen, zorbatel fills the free area, questions stay in front${desktop:+ on $desktop}"
