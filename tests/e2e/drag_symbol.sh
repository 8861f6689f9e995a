#!/usr/bin/env bash
# End to end: the real zorbatel2 on a private X server. Start window, menu,
# exercise 6; then real mouse drags of the answer symbols (xdotool), read
# back from the screen:
#   - a symbol dropped on the drawing changes nothing;
#   - symbols dropped on the drop box of row 1 are scored: a wrong one
#     changes the wrong count and the face, the right one fills the box and
#     changes the right count;
#   - a symbol dropped on the finished row changes nothing.
# Control places come from the design (twips) scaled to the screen, which the
# exercise window covers below its menu bar. Screenshots of a failing step are
# kept in the working folder.
set -euo pipefail

program_dir=${ZORBATEL_PROGRAM_DIR:?ZORBATEL_PROGRAM_DIR names the folder of zorbatel2}
program=$program_dir/zorbatel2
screen_w=1280
screen_h=800

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
[[ -x $program ]] || { echo "not built: $program" >&2; exit 1; }

work=$(mktemp -d)
shots=$work/shots
mkdir -p "$shots" "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
rm -rf e2e-failure
xvfb_pid='' app_pid=''

finish() {
    local status=$?
    set +e
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

# Keeps the screenshots taken so far in e2e-failure/ and stops.
fail() {
    local step=$1 message=$2
    echo "FAIL [$step]: $message (screenshots in $PWD/e2e-failure)" >&2
    mkdir -p e2e-failure
    cp "$shots"/*.png e2e-failure/ 2>/dev/null || true
    exit 1
}

# --- the X server and the program ------------------------------------------

# Xvfb picks a free display itself and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY
[[ $DISPLAY != ":" ]] || { echo "Xvfb gave no display number" >&2; exit 1; }

# A run of its own: its own lock (one copy per user) and settings folder.
XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config "$program" >"$work/program.log" 2>&1 &
app_pid=$!

for _ in $(seq 200); do
    [[ -n $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null) ]] && break
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/program.log" >&2; echo "zorbatel2 ended" >&2; exit 1; }
    sleep 0.1
done

# --- the screen ---------------------------------------------------------------

shot() { import -window root "$shots/$1.png"; }
signature() { convert "$1" -format '%#' info:; }

# Signature of a rectangle of a screenshot: x y w h in pixels.
region() { convert "$shots/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -format '%#' info:; }

# Shoots the screen as `step` once two shots in a row agree: painting is done.
settle() {
    local step=$1 last='' now
    for _ in $(seq 50); do
        shot "$step"
        now=$(signature "$shots/$step.png")
        [[ $now == "$last" ]] && return 0
        last=$now
        sleep 0.2
    done
    fail "$step" "the screen does not settle"
}

# Waits until the screen differs from the screenshot `step`, then settles as `next`.
wait_for_change() {
    local step=$1 next=$2 before
    before=$(signature "$shots/$step.png")
    for _ in $(seq 50); do
        import -window root "$work/now.png"
        if [[ $(signature "$work/now.png") != "$before" ]]; then
            settle "$next"
            return 0
        fi
        sleep 0.2
    done
    shot "$next"
    fail "$next" "the screen did not change after $step"
}

# --- design places ------------------------------------------------------------

# Pixel of a design place (twips) in a window of design size dw x dh that
# covers the screen, its controls below a menu bar of `menu` pixels.
px() { echo $(( ($1 * screen_w + $3 / 2) / $3 )); }
py() { echo $(( $4 + ($1 * (screen_h - $4) + $3 / 2) / $3 )); }

click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; }

# A real drag: press, a few small steps to start it, then on to the target.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 i
    xdotool mousemove "$x1" "$y1"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    for i in 1 2 3 4 5; do
        xdotool mousemove $((x1 - 4 * i)) $((y1 - 4 * i))
        sleep 0.1
    done
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((x1 - 20 + (x2 - x1 + 20) * i / 6)) $((y1 - 20 + (y2 - y1 + 20) * i / 6))
        sleep 0.1
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.2
}

# --- start window (no menu bar): "Avvio" ----------------------------------------

settle start
avvio=(2400 4920 3855 1215)  # BottoneAvvio, window 8505 x 6525
click "$(px $((avvio[0] + avvio[2] / 2)) 0 8505)" "$(py $((avvio[1] + avvio[3] / 2)) 0 6525 0)"
wait_for_change start menu

# --- menu window: "ZORBATEL 6" --------------------------------------------------

# Its menu bar holds only "Lingua"; a usual bar height is close enough to hit
# the middle of a button 915 twips high.
menu_bar_guess=20
zorbatel6=(5040 120 3700 915)  # Command7, window 9405 x 6840
click "$(px $((zorbatel6[0] + zorbatel6[2] / 2)) 0 9405)" \
      "$(py $((zorbatel6[1] + zorbatel6[3] / 2)) 0 6840 $menu_bar_guess)"
wait_for_change menu exercise6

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

changed() {  # changed <before> <after> x y w h
    [[ $(region "$1" "$3" "$4" "$5" "$6") != $(region "$2" "$3" "$4" "$5" "$6") ]]
}

smiling_face=$(region exercise6 "${face[@]}")

# --- a drop on the drawing does nothing --------------------------------------------

read -r sx sy <<<"$(symbol_at 0)"
drag "$sx" "$sy" "$(centre_x 0 7215)" "$(centre_y 0 5415)"
sleep 0.5
settle on-drawing
[[ $(region exercise6 0 0 $screen_w $screen_h) == $(region on-drawing 0 0 $screen_w $screen_h) ]] ||
    fail on-drawing "a symbol dropped on the drawing changed the window"

# --- drops on row 1 until the right symbol ------------------------------------------

before=on-drawing
box_x=$(centre_x $((table_x + 840)) 615)
box_y=$(centre_y 240 615)
right_code=
for code in 0 1 2 3; do
    read -r sx sy <<<"$(symbol_at "$code")"
    drag "$sx" "$sy" "$box_x" "$box_y"
    wait_for_change "$before" "drop$code"
    if changed "$before" "drop$code" "${box1[@]}"; then
        changed "$before" "drop$code" "${right_count[@]}" || fail "drop$code" "box filled but the right count did not change"
        changed "$before" "drop$code" "${wrong_count[@]}" && fail "drop$code" "a right drop changed the wrong count"
        [[ $(region "drop$code" "${face[@]}") == "$smiling_face" ]] || fail "drop$code" "no smiling face after a right drop"
        right_code=$code
        before=drop$code
        break
    fi
    changed "$before" "drop$code" "${wrong_count[@]}" || fail "drop$code" "a wrong drop did not change the wrong count"
    changed "$before" "drop$code" "${right_count[@]}" && fail "drop$code" "a wrong drop changed the right count"
    [[ $(region "drop$code" "${face[@]}") != "$smiling_face" ]] || fail "drop$code" "still the smiling face after a wrong drop"
    before=drop$code
done
[[ -n $right_code ]] || fail "$before" "none of the four symbols was taken by row 1"
echo "row 1 took symbol $right_code after $right_code wrong drops"

# --- the finished row takes nothing more ------------------------------------------------

read -r sx sy <<<"$(symbol_at $(( (right_code + 1) % 4 )))"
drag "$sx" "$sy" "$box_x" "$box_y"
sleep 0.5
settle finished-row
[[ $(region "$before" 0 0 $screen_w $screen_h) == $(region finished-row 0 0 $screen_w $screen_h) ]] ||
    fail finished-row "a drop on the finished row changed the window"

echo "PASS: real drags scored by zorbatel2 exercise 6"
