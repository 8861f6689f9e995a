# shellcheck shell=bash
# A run of the real zorbatel2 on a private X server, for the end-to-end
# scripts to source: the server and the program (killed on exit), screenshots
# and their signatures, mouse input, and the places of controls found by
# their names in the layout the program writes. A failing step keeps the
# screenshots taken so far in the working folder, under failures-<script>/.
set -euo pipefail

here=${here:-$(dirname "${BASH_SOURCE[0]}")}
program_dir=${ZORBATEL_PROGRAM_DIR:?ZORBATEL_PROGRAM_DIR names the folder of zorbatel2}
program=$program_dir/zorbatel2
# A script may choose another screen size before it sources this.
screen_w=${screen_w:-1280}
screen_h=${screen_h:-800}

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
[[ -x $program ]] || { echo "not built: $program" >&2; exit 1; }

work=$(mktemp -d)
shots=$work/shots
mkdir -p "$shots" "$work/runtime" "$work/config" "$work/home" "$work/data"
chmod 700 "$work/runtime"
failures=$PWD/failures-$(basename "$0" .sh)
rm -rf "$failures"
xvfb_pid='' app_pid='' desktop_pids=()
# The programs speak through the desktop's speech service: a run has none
# unless its script starts one, and its programs start none themselves (a
# service started from a run would outlive it). spawn_no_speech_service
# <configuration folder> sees to that for programs of that folder.
spawn_no_speech_service() {
    mkdir -p "$1/speech-dispatcher"
    echo DisableAutoSpawn >"$1/speech-dispatcher/speechd.conf"
}
spawn_no_speech_service "$work/config"

finish() {
    local status=$?
    set +e
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    for pid in "${desktop_pids[@]}"; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

# Keeps the screenshots taken so far, and the layout, and stops.
fail() {
    local step=$1 message=$2
    echo "FAIL [$step]: $message (screenshots in $failures)" >&2
    mkdir -p "$failures"
    cp "$shots"/*.png "$failures"/ 2>/dev/null || true
    cp "$layout_file" "$failures/layout" 2>/dev/null || true
    exit 1
}

# --- the X server, the desktop and the program ------------------------------

# shellcheck source=x_server.sh
source "$here/x_server.sh"
start_x_server "${screen_w}x${screen_h}" xvfb -noreset
xvfb_pid=$x_server_pid
export DISPLAY=$x_display
# The suite runs headless widget tests with the offscreen platform; this
# run needs the real X server.
export QT_QPA_PLATFORM=xcb
# A first start speaks the desktop's language: the runs see the designed
# Italian texts whatever the language of the machine that runs them.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# shellcheck source=desktop_session.sh
source "$here/desktop_session.sh"

# The program writes where its controls stand (window and control names, x y
# w h on the screen) to this file whenever its windows change. Its folder
# takes the file of a program run by another user too; each start begins
# with no file, so no window of an earlier run is found.
mkdir -m 1777 "$work/layout"
layout_file=$work/layout/now
export ZORBATEL_LAYOUT_FILE=$layout_file

# A run of its own: its own lock (one copy per user), settings and data
# folders and home; a script may set program_args before it sources this.
note_program_start
XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data HOME=$work/home \
    "$program" ${program_args[@]+"${program_args[@]}"} >"$work/program.log" 2>&1 &
app_pid=$!

for _ in $(seq 200); do
    [[ -n $(visible_windows) ]] && break
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/program.log" >&2; echo "zorbatel2 ended" >&2; exit 1; }
    sleep 0.1
done

# --- the screen ---------------------------------------------------------------

# Weston and Mutter draw the pointer into the picture of their screen: it
# waits in the bottom right corner, where it covers no control, for every
# screenshot.
capture() {
    [[ $desktop == weston || $desktop == mutter ]] && xdotool mousemove $((screen_w - 1)) $((screen_h - 1)) &&
        sleep 0.05
    import -window root "$1"
}
shot() { capture "$shots/$1.png"; }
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
        capture "$work/now.png"
        if [[ $(signature "$work/now.png") != "$before" ]]; then
            settle "$next"
            return 0
        fi
        sleep 0.2
    done
    shot "$next"
    fail "$next" "the screen did not change after $step"
}

# --- controls, found by their names ---------------------------------------------

# shellcheck source=layout.sh
source "$here/layout.sh"

# locate <window> [<control>]: sets `place` to x y w h on the screen of a
# window ("FormMenu", the box "box") or of one of its controls ("Command2",
# "PictureDentro(3)", the box's "boxYes"), waiting up to ten seconds for it.
locate() {
    local found
    found=$(layout_place "$layout_file" "$@") || { shot locate; fail locate "${2:-the window} ${2:+of }$1 is not on the screen"; }
    read -r -a place <<<"$found"
}
# Whether a window or control is on the screen now: shown <window> [<control>].
shown() { [[ -n $(layout_lookup "$layout_file" "$@") ]]; }
# centre <window> <control>: sets cx and cy to the middle of the control.
centre() {
    locate "$@"
    cx=$((place[0] + place[2] / 2)) cy=$((place[1] + place[3] / 2))
}
# inside <window> <control>: sets `place` to the control's own rectangle,
# where no other control overlaps it (the one that reaches in least is cut
# away), less a few pixels on each side, clear of its edges.
inside() {
    locate "$@"
    read -r -a place <<<"$(awk -v window="$1" -v me="$2" -v x="${place[0]}" -v y="${place[1]}" \
                               -v w="${place[2]}" -v h="${place[3]}" '
        BEGIN { l = x; t = y; r = x + w; b = y + h }
        $1 == "control" && $2 == window && $3 != me {
            L = $4; T = $5; R = $4 + $6; B = $5 + $7
            if (L >= r || R <= l || T >= b || B <= t) next                 # apart
            if ((L <= l && T <= t && R >= r && B >= b) || (L >= l && T >= t && R <= r && B <= b)) next  # around, within
            dl = R - l; dr = r - L; dt = B - t; db = b - T
            m = dl; if (dr < m) m = dr; if (dt < m) m = dt; if (db < m) m = db
            if (m == dt) t = B; else if (m == db) b = T; else if (m == dl) l = R; else r = L
        }
        END { print l + 3, t + 3, r - l - 6, b - t - 6 }' "$layout_file")"
}

# inside_as <name> <window> <control>: sets the array <name> to the place
# `inside` finds.
inside_as() {
    local -n kept=$1
    inside "$2" "$3"
    kept=("${place[@]}")
}
# The scoreboard of an exercise window: face (where the faces show),
# right_count and wrong_count.
scoreboard_places() {
    inside_as face "$1" ComandoIconaSi
    inside_as right_count "$1" EtichettaEsatti
    inside_as wrong_count "$1" EtichettaErrati
}

click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; }
click_on() { centre "$1" "$2"; click "$cx" "$cy"; }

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

# Whether a rectangle differs between two screenshots: changed <shot> <shot> x y w h.
changed() { [[ $(region "$1" "$3" "$4" "$5" "$6") != $(region "$2" "$3" "$4" "$5" "$6") ]]; }

same_screen() { [[ $(signature "$shots/$1.png") == $(signature "$shots/$2.png") ]]; }
