# shellcheck shell=bash disable=SC2034,SC2154
# (It sets places for the script that sources it, from the names of session.sh.)
# Exercise 6 of zorbatel2, opened the way a child opens it (start window,
# "Avvio", menu, "ZORBATEL 6"), and the places of its controls on the screen.
# Sourced after session.sh.

settle start
click_on FormAvvio BottoneAvvio
wait_for_change start menu

# Clicks "ZORBATEL 6" on the menu shot as `menu`, waits for the window as `next`.
choose_exercise6() {
    click_on FormMenu Command7
    wait_for_change "$1" "$2"
}
choose_exercise6 menu exercise6
exercise=FormZorbatel6

# Image1(code): the symbol of each region code.
symbol_at() {
    centre "$exercise" "Image1($1)"
    echo "$cx $cy"
}
# The middle of row 1's drop box, Image3(1), and of the drawing, Image2.
centre "$exercise" "Image3(1)"
box1_x=$cx box1_y=$cy
centre "$exercise" Image2
drawing_x=$cx drawing_y=$cy

inside_as box1 "$exercise" "Image3(1)"
scoreboard_places "$exercise"

smiling_face=$(region exercise6 "${face[@]}")
