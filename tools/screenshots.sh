#!/usr/bin/env bash
# Screenshots of every window of a program at several screen sizes, for a
# person to review: tools/screenshots.sh [zorbatel2|zorbatel] [OUTDIR] [WxH ...]
# Each window is reached the way a child would: Avvio, then the menu button.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-zorbatel2}
out=${2:-shots/$program}
shift $(( $# > 2 ? 2 : $# )) || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1024x768 1920x1080 3840x2160)
bin="${ZORBATEL_BIN_DIR:-$PWD/build/default/bin}/$program"
[ -x "$bin" ] || { echo "build first: $bin is missing" >&2; exit 1; }
mkdir -p "$out"

display=:$(( 90 + RANDOM % 100 ))
runtime=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$runtime"; }
trap cleanup EXIT

# The programs tell where their controls are (see tests/e2e/layout.sh).
# shellcheck source=../tests/e2e/layout.sh
source tests/e2e/layout.sh
layout=$runtime/layout
# The menu buttons of the ten exercises, in order.
menu_buttons=(Command2 Command3 Command4 Command5 Command6 Command7 Command8 Command9 Command11 Command10)

# Clicks a control of the program on screen and gives the next window time to paint.
click_control() {  # click_control <window> <control>
    local x y
    read -r x y < <(layout_centre "$layout" "$1" "$2") || { echo "no $2 on $1" >&2; exit 1; }
    DISPLAY=$display xdotool mousemove "$x" "$y" click 1
    sleep 1.5
}

for size in "${sizes[@]}"; do
    w=${size%x*}; h=${size#*x}
    Xvfb "$display" -screen 0 "${w}x${h}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!; pids+=("$xvfb"); sleep 1
    for window in start menu 1 2 3 4 5 6 7 8 9 10; do
        # A settings folder of its own and no desktop language the program
        # speaks: the designed Italian texts, whoever takes the shots.
        rm -f "$layout"
        DISPLAY=$display XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config LANG=C.UTF-8 LANGUAGE= LC_ALL= \
            ZORBATEL_LAYOUT_FILE=$layout "$bin" >/dev/null 2>&1 &
        app=$!; sleep 1.5
        [ "$window" = start ] || click_control FormAvvio BottoneAvvio
        [ "$window" = start ] || [ "$window" = menu ] || click_control FormMenu "${menu_buttons[$((window - 1))]}"
        DISPLAY=$display import -window root "$out/${size}-${window}.png"
        kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true
    done
    kill "$xvfb"; wait "$xvfb" 2>/dev/null || true
done
echo "screenshots in $out"
