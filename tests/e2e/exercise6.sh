# shellcheck shell=bash disable=SC2034,SC2154
# (It sets places for the script that sources it, from the names of session.sh.)
# Exercise 6 of zorbatel2, opened the way a child opens it (start window,
# "Avvio", menu, "ZORBATEL 6"), and the places of its controls on the screen.
# Sourced after session.sh.

# --- start window (no menu bar): "Avvio" ----------------------------------------

settle start
avvio=(2400 4920 3855 1215)  # BottoneAvvio, window 8505 x 6525
click "$(px $((avvio[0] + avvio[2] / 2)) 0 8505)" "$(py $((avvio[1] + avvio[3] / 2)) 0 6525 0)"
wait_for_change start menu

# --- menu window: "ZORBATEL 6" --------------------------------------------------

# Clicks "ZORBATEL 6" on the menu shot as `menu`, waits for the window as `next`.
# The menu's bar holds only "Lingua"; a usual bar height is close enough to
# hit the middle of a button 915 twips high.
choose_exercise6() {
    local menu_bar_guess=20 zorbatel6=(5040 120 3700 915)  # Command7, window 9405 x 6840
    click "$(px $((zorbatel6[0] + zorbatel6[2] / 2)) 0 9405)" \
          "$(py $((zorbatel6[1] + zorbatel6[3] / 2)) 0 6840 $menu_bar_guess)"
    wait_for_change "$1" "$2"
}
choose_exercise6 menu exercise6

# --- exercise 6: find the menu bar from the white scoreboard strip ---------------

design_w=9225 design_h=6765 table_x=7440
panel=(120 5640 5775 975)  # PicturesattiErrati, white with a sunken border
probe_x=$(px $((panel[0] + panel[2] - 150)) 0 $design_w)
# The lowest run of pure white in that column is the strip's inside.
read -r white_top white_bottom < <(
    convert "$shots/exercise6.png" -crop "1x${screen_h}+${probe_x}+0" +repage txt:- |
    awk -F'[,: ]+' '/^[0-9]/ { white = ($0 ~ /#FFFFFF/) }
                    /^[0-9]/ && white { if (!run) top = $2; run = 1; bottom = $2; next }
                    /^[0-9]/ { if (run) { last_top = top; last_bottom = bottom }; run = 0 }
                    END { if (run) { last_top = top; last_bottom = bottom }; print last_top + 0, last_bottom + 0 }')
strip=$((white_bottom - white_top + 1))
# The strip's top (inside a 2-pixel border) stands at menu + 5640 * (screen - menu) / 6765.
strip_top=$((white_top - 2))
menu_bar=$(( (strip_top * design_h - panel[1] * screen_h + (design_h - panel[1]) / 2) / (design_h - panel[1]) ))
expected_strip=$(( panel[3] * (screen_h - menu_bar) / design_h ))
if (( strip < expected_strip - 5 || strip > expected_strip + 5 || menu_bar < 0 || menu_bar > 80 )); then
    fail exercise6 "no scoreboard strip where exercise 6 has it (white rows $white_top..$white_bottom)"
fi
echo "exercise 6 open; menu bar $menu_bar px"

x() { px "$1" 0 $design_w; }
y() { py "$1" 0 $design_h "$menu_bar"; }
centre_x() { x $(($1 + $2 / 2)); }
centre_y() { y $(($1 + $2 / 2)); }

# Image1(code): the symbol of each region code.
symbol_left=($((table_x - 120)) $((table_x - 120)) $((table_x + 840)) $((table_x + 840)))
symbol_top=(5280 4440 4440 5280)
symbol_at() { echo "$(centre_x "${symbol_left[$1]}" 735) $(centre_y "${symbol_top[$1]}" 735)"; }

# A rectangle given in twips, shrunk by a few pixels to stay clear of edges.
inner() {
    local l t r b
    l=$(x "$1"); t=$(y "$2"); r=$(x $(($1 + $3))); b=$(y $(($2 + $4)))
    echo "$((l + 3)) $((t + 3)) $((r - l - 6)) $((b - t - 6))"
}
read -r -a box1 <<<"$(inner $((table_x + 840)) 240 615 615)"                            # Image3(1)
read -r -a face <<<"$(inner $((panel[0] + 240)) $((panel[1] + 120)) 735 735)"           # ComandoIconaSi / No
read -r -a right_count <<<"$(inner $((panel[0] + 2520)) $((panel[1] + 240)) 615 615)"   # EtichettaEsatti
read -r -a wrong_count <<<"$(inner $((panel[0] + 4680)) $((panel[1] + 240)) 615 615)"   # EtichettaErrati

smiling_face=$(region exercise6 "${face[@]}")

