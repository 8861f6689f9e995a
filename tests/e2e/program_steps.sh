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

# Every control of a window (shot as `step`) lies inside the window, none cut
# off by its edge, and inside the screen.
expect_controls_inside() {
    local step=$1 outside
    outside=$(awk -v window="$2" -v sw="$screen_w" -v sh="$screen_h" '
        $1 == "window" && $2 == window { x = $3; y = $4; r = $3 + $5; b = $4 + $6; if (x < 0) x = 0; if (y < 0) y = 0
                                         if (r > sw) r = sw; if (b > sh) b = sh }
        $1 == "control" && $2 == window && ($8 == "cut" || $4 < x || $5 < y || $4 + $6 > r || $5 + $7 > b) { print $3 }
    ' "$layout_file")
    [[ -z $outside ]] || fail "$step" "controls cut off: $(echo $outside)"
}

# Number of pixels of one colour in a screenshot.
pixels_of() { convert "$shots/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:; }

# --- the program's questions -------------------------------------------------------------

# Opens a question with a click on <control> of <window> (shot before as
# `before`); the question is shot as `step`. Found on the screen where the
# window changed below its menu bar (its place: box_area, and bx by bw bh),
# it stands where the program says, centred on the window; neither the
# desktop nor a panel shows.
open_question() {
    local window=$1 control=$2 before=$3 step=$4 wx wy ww wh
    locate "$window" client
    local client=("${place[@]}")
    click_on "$window" "$control"
    locate box
    # A desktop may show the box a moment after the program did.
    wait_for_change "$before" "$step"
    read -r bx by bw bh < <(
        convert "$shots/$before.png" "$shots/$step.png" -compose difference -composite \
            -crop "${client[2]}x${client[3]}+${client[0]}+${client[1]}" +repage -threshold 0 -format '%@' info: |
        awk -F'[x+]' -v left="${client[0]}" -v top="${client[1]}" '{ print $3 + left, $4 + top, $1, $2 }')
    (( bw > 100 && bh > 50 )) || fail "$step" "no question box on the screen (changed area ${bw}x$bh+$bx+$by)"
    box_area=("$bx" "$by" "$bw" "$bh")
    locate box
    (( ${place[0]} - bx <= 2 && bx - ${place[0]} <= 2 && ${place[1]} - by <= 2 && by - ${place[1]} <= 2 )) ||
        fail "$step" "the box is at $bx,$by on the screen, the program says ${place[0]},${place[1]}"
    locate "$window"
    read -r wx wy ww wh <<<"${place[*]}"
    local dx=$(( (2 * bx + bw) - (2 * wx + ww) )) dy=$(( (2 * by + bh) - (2 * wy + wh) ))
    (( dx <= 4 && dx >= -4 && dy <= 4 && dy >= -4 )) ||
        fail "$step" "the box's centre is $((dx / 2)),$((dy / 2)) pixels from the window's"
    (( $(pixels_of "$step" "$panel_colour") == 0 )) || fail "$step" "a panel shows over the window with the box open"
    (( $(pixels_of "$step" "$desktop_background") == 0 )) || fail "$step" "the desktop shows with the box open"
}

# Waits until the question of <window> has gone, leaving the window as shot
# in `before` (with `keys`, where the keys used may have left the window's
# focus mark, the window still on screen).
expect_answered_no() {
    local window=$1 before=$2 step=$3 keys=${4:-}
    for _ in $(seq 30); do
        shown box || break
        sleep 0.1
    done
    shown box && fail "$step" "the question stays open"
    park_pointer "$window"
    settle "$step"
    if [[ -n $keys ]]; then
        shown "$window" || fail "$step" "$window went after No"
    else
        same_screen "$before" "$step" || fail "$step" "No to the question changed the window"
    fi
}

# The checks of a step: a rectangle (x y w h in pixels) of two screenshots.
expect_change() {  # expect_change <before> <after> x y w h <what should have changed>
    changed "$1" "$2" "$3" "$4" "$5" "$6" || fail "$2" "$7 did not change"
}
expect_same() {  # expect_same <before> <after> x y w h <what should have stayed>
    changed "$1" "$2" "$3" "$4" "$5" "$6" && fail "$2" "$7 changed"
    return 0
}

# --- zorbatel2's start and menu windows -------------------------------------------------

# Presses "Avvio" on the start window shot as `start`; the menu is shot as `next`.
avvio_to_menu() {
    click_on FormAvvio BottoneAvvio
    wait_for_change "$1" "$2"
}

# The button of exercise <n> on the menu (Command2 to Command11, the last two
# swapped, as designed).
exercise_button() {
    case $1 in
        9) echo Command11 ;;
        10) echo Command10 ;;
        *) echo "Command$(($1 + 1))" ;;
    esac
}

# Clicks "ZORBATEL <n>" on the menu shot as `menu`; the exercise is shot as `next`.
choose_in_menu() {
    click_on FormMenu "$(exercise_button "$1")"
    wait_for_change "$2" "$3"
}

# Inside "Avvio" on the start window, clear of the background around it,
# which is new at every start: x y w h.
avvio_inside() {
    inside FormAvvio BottoneAvvio
    echo "${place[@]}"
}

# Opens "Lingua" on the menu shot as `menu` and clicks the entry of
# `language` among those the program at `path` lists (in the menu's order);
# the menu after the choice is shot as `next`.
choose_language() {
    local menu=$1 next=$2 language=$3 path=$4 index listed entry
    mapfile -t listed < <(env -u DISPLAY -u WAYLAND_DISPLAY "$path" --list-languages)
    for index in "${!listed[@]}"; do
        [[ ${listed[index]} == "$language" ]] && break
    done
    [[ ${listed[index]} == "$language" ]] || fail "$menu" "$language is not among the languages: ${listed[*]}"
    click_on FormMenu mnuLanguages
    # The menu opens as a window of its own, its entries top to bottom.
    locate mnuLanguages
    settle "$next-languages"
    entry=$(awk '$1 == "control" && $2 == "mnuLanguages" { print $5, $3 }' "$layout_file" | sort -n |
            awk -v n=$((index + 1)) 'NR == n { print $2 }')
    [[ -n $entry ]] || fail "$next-languages" "the language menu has no entry $((index + 1))"
    click_on mnuLanguages "$entry"
    wait_for_change "$next-languages" "$next"
}

# --- places of zorbatel2's exercise 1 ---------------------------------------------------

# Reads the places of the controls of exercise 1 (shot as `step`): face,
# right_count, wrong_count, avanti_place (inside the controls),
# answer_places (the centres of the four answer buttons, left to right); and
# `rest`, which parks the pointer where no control reacts to it, so no hover
# look stays, and settles as a shot.
exercise1_places() {
    local button
    scoreboard_places FormZorbatel1
    inside_as avanti_place FormZorbatel1 Command2  # "avanti"
    answer_places=()
    for button in BtFuori BtDentroRosso BtDentroBlu BtDentroEntrambi; do
        centre FormZorbatel1 "$button"
        answer_places+=("$cx" "$cy")
    done
    rest() { park_pointer FormZorbatel1; settle "$1"; }
}

# Moves the pointer to the top right corner of a window, where no control is
# and no menu entry: no hover look stays on a screenshot.
park_pointer() {
    locate "$1"
    xdotool mousemove $((place[0] + place[2] - 4)) $((place[1] + 4))
    sleep 0.3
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

# exit_through_menu <shot>: from exercise 1 (shot as <shot>) back to the
# menu, then "Esci" answered Yes (the default button): the program ends
# within 3 seconds, with status 0.
exit_through_menu() {
    local status=0
    click_on FormZorbatel1 mnuEsci
    wait_for_change "$1" return-question
    xdotool key Return
    wait_for_change return-question menu-again
    windows_before=$(visible_windows)
    click_on FormMenu Command1  # "Esci"
    new_window exit-question >/dev/null
    settle exit-question
    xdotool key Return
    for _ in $(seq 30); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail exit-question "$program_class still runs 3 seconds after Yes to the exit question"
    wait "$app_pid" || status=$?
    app_pid=''
    (( status == 0 )) || fail exit-question "$program_class ended with status $status"
}

# --- zorbatel2's table (exercises 6 to 10) ------------------------------------------------

# The region of the item each row of the table window <window> shows: slot n
# of the drawing, shown only when its item is on the drawing, holds the item
# of row ((n - 1) mod 5) + 1 in region (n - 1) / 5.
row_regions() {
    local row region found
    for row in 1 2 3 4 5; do
        found=-1
        for region in 0 1 2 3; do
            if shown "$1" "PictureDentro($((5 * region + row)))"; then found=$region; fi
        done
        echo "$found"
    done
}
# The program rewrites its layout file (a new file each time) a quarter of a
# second after its controls stand still: waits until it has stopped changing
# (the step <step> fails otherwise).
layout_settled() {
    local seen
    for _ in $(seq 20); do
        seen=$(stat -c %i "$layout_file")
        sleep 0.6
        [[ $(stat -c %i "$layout_file") == "$seen" ]] && return 0
    done
    fail "$1" "the layout never stood still"
}

# --- another user ------------------------------------------------------------------------------

# ordinary_user <home>: makes <home>, inside the session's folder, the home of
# the user nobody and sets as_user, the command prefix that runs a program
# as nobody on the session's display.
ordinary_user() {
    local home=$1
    chmod 755 "$work"  # nobody must reach the home inside it
    mkdir -p "$home/runtime"
    spawn_no_speech_service "$home/.config"
    chown -R nobody "$home"
    chmod 700 "$home/runtime"
    as_user=(runuser -u nobody -- env -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime"
             DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb)
}
