#!/usr/bin/env bash
# End to end: zorbatel (edition 1) at twice the size (QT_SCALE_FACTOR=2) on a
# 1920x1080 screen with a panel (ZORBATEL_DESKTOP=openbox): its designed size
# is larger than the free area, and every control of its windows must still
# lie inside the window, the design scaled down to fit rather than cut off.
here=$(dirname "${BASH_SOURCE[0]}")
screen_w=1920 screen_h=1080
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

stop_program
launch "$program_dir/zorbatel" env QT_SCALE_FACTOR=2
settle start
expect_controls_inside start FormAvvio
click_on FormAvvio BottoneAvvio
wait_for_change start menu
expect_controls_inside menu FormMenu
for exercise in 1 6; do
    click_on FormMenu "$(exercise_button "$exercise")"
    wait_for_change menu "exercise$exercise"
    expect_controls_inside "exercise$exercise" "FormZorbatel$exercise"
    click_on "FormZorbatel$exercise" mnuEsci
    locate box
    xdotool key Return
    wait_for_change "exercise$exercise" menu
done
echo "PASS: zorbatel at twice the size keeps every control inside its windows"
