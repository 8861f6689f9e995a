#!/usr/bin/env bash
# End to end on a bare X server whose screen changes size (ZORBATEL_DESKTOP=
# resizable), as a projector plugged in or a resolution changed with xrandr:
# the windows of both programs follow the screen, smaller and larger, as a
# window manager would make them, and every control stays inside the window.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"
command -v xrandr >/dev/null || { echo "missing tool: xrandr" >&2; exit 1; }
[[ $desktop == resizable ]] || { echo "screen_change runs on the resizable desktop" >&2; exit 1; }

# resize_screen <width> <height> <window> <step>: the screen takes the size;
# the window follows it whole, its controls inside it.
resize_screen() {
    local w=$1 h=$2 window=$3 step=$4
    xrandr -s "${w}x$h" || fail "$step" "xrandr cannot make the screen ${w}x$h"
    screen_w=$w screen_h=$h
    for _ in $(seq 50); do
        locate "$window"
        [[ ${place[*]} == "0 0 $w $h" ]] && break
        sleep 0.1
    done
    settle "$step"
    [[ ${place[*]} == "0 0 $w $h" ]] || fail "$step" "on a ${w}x$h screen $window stands at ${place[*]}"
    expect_controls_inside "$step" "$window"
}

settle start
resize_screen 1024 768 FormAvvio start-smaller
avvio_to_menu start-smaller menu-smaller
locate FormMenu
[[ ${place[*]} == "0 0 1024 768" ]] || fail menu-smaller "the menu opened at ${place[*]} on a 1024x768 screen"
expect_controls_inside menu-smaller FormMenu
resize_screen 1280 960 FormMenu menu-larger

stop_program
launch "$program_dir/zorbatel"
settle edition1
resize_screen 1024 768 FormAvvio edition1-smaller
resize_screen 1280 960 FormAvvio edition1-larger

echo "PASS: both programs' windows follow the screen's size on a bare X server"
