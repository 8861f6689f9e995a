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

# Design sizes (twips, area below any menu bar) and button centres of the
# start and menu windows; edition 2 scales them to the screen, edition 1
# keeps them at 15 twips to a pixel.
if [ "$program" = zorbatel2 ]; then
    start_design=(8505 6525); start_button=(4327 5527)
    menu_design=(9405 6840); menu_bar=1
    menu_buttons=("2690 577" "2690 1657" "2690 2737" "2690 3817" "2690 4897"
                  "6890 577" "6890 1657" "6890 2737" "6890 3817" "6890 4897")
else
    start_design=(0 0); start_button=(4327 3967)
    menu_design=(0 0); menu_bar=0
    menu_buttons=("1867 817" "1867 2137" "1867 3457" "1867 4777" "1867 6097"
                  "5587 817" "5587 2137" "5587 3457" "5587 4777" "5587 6097")
fi

# Pixel of a design point: scaled to the screen when the window scales.
point() {  # twips_x twips_y design_w design_h menu_bar screen_w screen_h
    local bar=$(( $5 ? 19 : 0 ))
    if [ "$3" -gt 0 ]; then
        echo $(( $1 * $6 / $3 )) $(( bar + $2 * ($7 - bar) / $4 ))
    else
        echo $(( $1 / 15 )) $(( bar + $2 / 15 ))
    fi
}

for size in "${sizes[@]}"; do
    w=${size%x*}; h=${size#*x}
    Xvfb "$display" -screen 0 "${w}x${h}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!; pids+=("$xvfb"); sleep 1
    for window in start menu 1 2 3 4 5 6 7 8 9 10; do
        # A settings folder of its own and no desktop language the program
        # speaks: the designed Italian texts, whoever takes the shots.
        DISPLAY=$display XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config LANG=C.UTF-8 LANGUAGE= LC_ALL= \
            "$bin" >/dev/null 2>&1 &
        app=$!; sleep 1.5
        if [ "$window" != start ]; then
            read -r x y < <(point "${start_button[0]}" "${start_button[1]}" "${start_design[0]}" "${start_design[1]}" 0 "$w" "$h")
            DISPLAY=$display xdotool mousemove "$x" "$y" click 1; sleep 1
        fi
        if [ "$window" != start ] && [ "$window" != menu ]; then
            read -r bx by <<<"${menu_buttons[$((window - 1))]}"
            read -r x y < <(point "$bx" "$by" "${menu_design[0]}" "${menu_design[1]}" "$menu_bar" "$w" "$h")
            DISPLAY=$display xdotool mousemove "$x" "$y" click 1; sleep 1.5
        fi
        DISPLAY=$display import -window root "$out/${size}-${window}.png"
        kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true
    done
    kill "$xvfb"; wait "$xvfb" 2>/dev/null || true
done
echo "screenshots in $out"
