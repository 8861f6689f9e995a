# shellcheck shell=bash
# More of a session (sourced after session.sh): starting a program again
# (after its exit question, or edition 1, or an installed copy), waiting for
# it to end, new top-level windows (message boxes, menus), the menu bar, and
# the checks of a step, which keep the screenshots when they fail.

# launch <program path> [command prefix ...]: starts the program with the
# session's own lock and settings folders (a prefix may set others) and waits
# for its first window. Windows are found by class, which stays the program's
# name whoever runs it.
launch() {
    local path=$1
    shift
    program_class=$(basename "$path")
    note_program_start
    XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config "$@" "$path" >>"$work/program.log" 2>&1 &
    app_pid=$!
    for _ in $(seq 200); do
        [[ -n $(visible_windows) ]] && return 0
        kill -0 "$app_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail launch "$path ended at its start"; }
        sleep 0.1
    done
    fail launch "$path shows no window"
}
program_class=zorbatel2  # session.sh starts zorbatel2

# Ends the program from outside, as the session's end would.
stop_program() {
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=''
}

# Waits for the program to end by itself; `step` names the screenshot taken
# when it does not.
expect_exit() {
    local step=$1
    for _ in $(seq 50); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid" 2>/dev/null || true
            app_pid=''
            return 0
        fi
        sleep 0.1
    done
    shot "$step"
    fail "$step" "the program still runs"
}

# Waits for a top-level window that was not among `windows_before` (a message
# box, a menu) and prints its geometry: x y w h (on X only: Wayland keeps
# places from the programs).
new_window() {
    local step=$1 id
    for _ in $(seq 50); do
        id=$(comm -13 <(echo "$windows_before") <(visible_windows) | head -n1)
        if [[ -n $id ]]; then
            [[ $desktop == weston ]] && return 0
            xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
                                      /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
            return 0
        fi
        sleep 0.1
    done
    shot "$step"
    fail "$step" "no new window appeared"
}

# Height of the menu bar of the window in a screenshot: Fusion closes the bar
# with a darker line, the first change down the screen's right edge.
menu_bar_height() {
    convert "$shots/$1.png" -crop "1x80+$((screen_w - 3))+0" +repage -depth 8 txt:- |
    awk 'NR == 2 { top = $3 } NR > 2 && $3 != top { print NR - 1; exit }'
}

# The checks of a step: a rectangle (x y w h in pixels) of two screenshots.
expect_change() {  # expect_change <before> <after> x y w h <what should have changed>
    changed "$1" "$2" "$3" "$4" "$5" "$6" || fail "$2" "$7 did not change"
}
expect_same() {  # expect_same <before> <after> x y w h <what should have stayed>
    changed "$1" "$2" "$3" "$4" "$5" "$6" && fail "$2" "$7 changed"
    return 0
}

# --- zorbatel2's start and menu windows (designs scaled to the screen) ----------------

# Presses "Avvio" on the start window shot as `start`; the menu is shot as `next`.
avvio_to_menu() {
    local avvio=(2400 4920 3855 1215)  # BottoneAvvio, window 8505 x 6525, no menu bar
    click "$(px $((avvio[0] + avvio[2] / 2)) 0 8505)" "$(py $((avvio[1] + avvio[3] / 2)) 0 6525 0)"
    wait_for_change "$1" "$2"
}

# Place of a control of the menu window (design 9405 x 6840) shot as `menu`:
# the centre of left top width height, in pixels.
menu_control_centre() {
    local bar
    bar=$(menu_bar_height "$1")
    echo "$(px $(($2 + $4 / 2)) 0 9405) $(py $(($3 + $5 / 2)) 0 6840 "$bar")"
}

# Clicks "ZORBATEL <n>" on the menu shot as `menu`; the exercise is shot as `next`.
choose_in_menu() {
    local n=$1 left=840 top
    (( n > 5 )) && left=5040
    top=$((120 + 1080 * ((n - 1) % 5)))
    read -r cx cy <<<"$(menu_control_centre "$2" "$left" "$top" 3700 915)"
    click "$cx" "$cy"
    wait_for_change "$2" "$3"
}

# Inside "Avvio" on the start window, clear of the background around it,
# which is new at every start: x y w h.
avvio_inside() {
    local left top
    left=$(px 2400 0 8505) top=$(py 4920 0 6525 0)
    echo $((left + 3)) $((top + 3)) $(($(px 6255 0 8505) - left - 6)) $(($(py 6135 0 6525 0) - top - 6))
}

# Opens "Lingua" on the menu shot as `menu` and clicks the entry of
# `language` among those the program at `path` lists (in the menu's order);
# the menu after the choice is shot as `next`.
choose_language() {
    local menu=$1 next=$2 language=$3 path=$4 bar mx my mw mh index count listed
    mapfile -t listed < <(env -u DISPLAY -u WAYLAND_DISPLAY "$path" --list-languages)
    count=${#listed[@]}
    for index in "${!listed[@]}"; do
        [[ ${listed[index]} == "$language" ]] && break
    done
    [[ ${listed[index]} == "$language" ]] || fail "$menu" "$language is not among the languages: ${listed[*]}"
    bar=$(menu_bar_height "$menu")
    mapfile -t entries < <(menu_entries "$menu" "$bar")
    (( ${#entries[@]} == 1 )) || fail "$menu" "menu bar entries found at x = ${entries[*]}; expected \"Lingua\" alone"
    windows_before=$(visible_windows)
    click "${entries[0]}" $((bar / 2))
    read -r mx my mw mh <<<"$(new_window "$next-languages")"
    settle "$next-languages"
    click $((mx + mw / 3)) $((my + mh * (2 * index + 1) / (2 * count)))
    wait_for_change "$next-languages" "$next"
}

# --- places of zorbatel2's exercise 1 (design 9585 x 6960 below its menu bar) ---------------

# Reads the menu bar of exercise 1 from the shot `step` and sets the places
# of its controls: menu_bar, face, right_count, wrong_count, avanti,
# avanti_place, answer_places (the centres of the four answer buttons, left
# to right); and `rest`, which parks the pointer where no control reacts to
# it, so no hover look stays, and settles as a shot.
exercise1_places() {
    local panel left button_left button_top button_size
    menu_bar=$(menu_bar_height "$1")
    (( menu_bar > 10 && menu_bar < 40 )) || fail "$1" "no menu bar at the top of exercise 1"
    use_design 9585 6960 "$menu_bar"
    panel=(7440 120)  # PicturesattiErrati; its children are placed inside it
    read -r -a face <<<"$(inner $((panel[0] + 480)) $((panel[1] + 120)) 1095 975)"
    read -r -a right_count <<<"$(inner $((panel[0] + 1440)) $((panel[1] + 1080)) 495 500)"
    read -r -a wrong_count <<<"$(inner $((panel[0] + 1440)) $((panel[1] + 1605)) 495 500)"
    avanti=(7920 5640 1335 975)
    read -r -a avanti_place <<<"$(inner "${avanti[@]}")"
    button_left=(120 1680 4560 6120)  # BtFuori, BtDentroRosso, BtDentroBlu, BtDentroEntrambi
    button_top=5280 button_size=(1400 1300)
    answer_places=()
    for left in "${button_left[@]}"; do
        answer_places+=("$(x $((left + button_size[0] / 2)))" "$(y $((button_top + button_size[1] / 2)))")
    done
    rest() { xdotool mousemove "$(x 8400)" "$(y 3500)"; sleep 0.3; settle "$1"; }
}

# From the start window (not yet shot) to exercise 1, its places read and
# the pointer at rest: shot as start, menu and exercise1.
open_exercise1() {
    settle start
    avvio_to_menu start menu
    choose_in_menu 1 menu exercise1
    exercise1_places exercise1
    rest exercise1
}

# --- places of a window scaled to the screen ---------------------------------------------

# Sets the window for x, y and inner: its design width and height (twips)
# and the height of its menu bar (pixels, 0 for none).
use_design() { design=("$1" "$2" "$3"); }
x() { px "$1" 0 "${design[0]}"; }
y() { py "$1" 0 "${design[1]}" "${design[2]}"; }
# A rectangle given in twips, shrunk by a few pixels to stay clear of edges.
inner() {
    local l t r b
    l=$(x "$1"); t=$(y "$2"); r=$(x $(($1 + $3))); b=$(y $(($2 + $4)))
    echo "$((l + 3)) $((t + 3)) $((r - l - 6)) $((b - t - 6))"
}

# --- an answer read back from the screen ----------------------------------------------------

# judge_answer <before> <after> <opening>: reads the answer between two shots
# from the places right_count, wrong_count, face and avanti_place (the shot
# `opening` shows the window as it opened); succeeds for a right answer,
# fails the step unless it was a plain wrong one.
judge_answer() {
    local before=$1 after=$2 opening=$3
    if changed "$before" "$after" "${right_count[@]}"; then
        expect_same "$before" "$after" "${wrong_count[@]}" "after a right answer, the wrong count"
        [[ $before == "$opening" ]] ||
            expect_change "$before" "$after" "${face[@]}" "after a right answer, the face of the wrong one"
        expect_change "$opening" "$after" "${avanti_place[@]}" "after a right answer, the disabled \"avanti\""
        return 0
    fi
    expect_change "$before" "$after" "${wrong_count[@]}" "after an answer, neither count; the wrong count"
    expect_change "$opening" "$after" "${face[@]}" "after a wrong answer, the face of the opened window"
    expect_same "$opening" "$after" "${avanti_place[@]}" "after a wrong answer, the disabled \"avanti\""
    return 1
}

# try_answers <opening shot> <x y> ...: clicks the answer buttons at these
# places in turn, each answer read back by judge_answer (the script's `rest`
# parks the pointer), until the right one; sets `answered` to its shot, named
# after the opening shot so that the next question's shots keep it.
try_answers() {
    local opening=$1 before=$1 step i=0
    shift
    answered=''
    while (( $# >= 2 )); do
        step=$opening-answer$i
        click "$1" "$2"
        shift 2
        wait_for_change "$before" "$step"
        rest "$step"
        if judge_answer "$before" "$step" "$opening"; then
            answered=$step
            return 0
        fi
        before=$step
        i=$((i + 1))
    done
    fail "$before" "none of the answer buttons was right"
}

# --- another user ------------------------------------------------------------------------------

# ordinary_user <home>: makes <home>, inside the session's folder, the home of
# the user nobody and sets as_user, the command prefix that runs a program
# as nobody on the session's display.
ordinary_user() {
    local home=$1
    chmod 755 "$work"  # nobody must reach the home inside it
    mkdir -p "$home/runtime"
    chown -R nobody "$home"
    chmod 700 "$home/runtime"
    as_user=(runuser -u nobody -- env -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime"
             DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb)
}
