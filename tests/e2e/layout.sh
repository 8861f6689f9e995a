# shellcheck shell=bash
# Reading the layout a program writes where ZORBATEL_LAYOUT_FILE names a file:
# "window <window> x y w h" and "control <window> <control> x y w h", in
# screen pixels, for every window on screen (see shell/services/LayoutFile.h).

# layout_lookup <file> <window> [<control>]: prints x y w h of the window, or
# of one of its controls, as the file has it now; nothing when it has not.
layout_lookup() {
    awk -v window="$2" -v control="${3:-}" '
        control == "" && $1 == "window" && $2 == window { print $3, $4, $5, $6; exit }
        control != "" && $1 == "control" && $2 == window && $3 == control { print $4, $5, $6, $7; exit }
    ' "$1" 2>/dev/null || true
}

# layout_place <file> <window> [<control>]: the same, waiting up to ten
# seconds for it; fails when it does not come.
layout_place() {
    local found=''
    for _ in $(seq 100); do
        found=$(layout_lookup "$@")
        [[ -n $found ]] && break
        sleep 0.1
    done
    [[ -n $found ]] && echo "$found"
}

# layout_centre <file> <window> <control>: the middle of a control, "x y".
layout_centre() {
    local x y w h
    read -r x y w h < <(layout_place "$@") || return 1
    echo $((x + w / 2)) $((y + h / 2))
}
