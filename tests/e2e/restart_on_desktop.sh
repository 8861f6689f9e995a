#!/usr/bin/env bash
# End to end on a desktop (ZORBATEL_DESKTOP), read from the screen: a second
# start of zorbatel2 brings its window back to the front, with the keyboard,
# from behind another program's window, from the minimized state and from
# "show desktop", wherever the desktop has them. Driven by the keyboard
# alone, which every desktop passes on (Mutter nested in an X server takes
# no pointer from xdotool). It needs wmctrl on Openbox.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

# From the start window to the menu: Tab to "Avvio", Space presses it.
settle start
xdotool key Tab
sleep 0.2
xdotool key space
wait_for_change start menu
locate FormMenu

# --- a second start brings the window back -------------------------------------------------------

settle front
start_again() {
    local step=$1 status=0
    XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config timeout 20 "$program" >>"$work/program.log" 2>&1 ||
        status=$?
    (( status == 0 )) || { shot "$step"; fail "$step" "the second start ended with status $status"; }
}
# The menu is in front as shot in `front` ("Esci" and the menu bar's
# "Lingua" as they were: a window shown anew loses its focus mark), and
# takes the keyboard: Tab moves its focus mark, which the next step starts
# from.
inside_as esci FormMenu Command1
inside_as lingua FormMenu mnuLanguages
expect_in_front() {
    local step=$1
    for _ in $(seq 50); do
        shot "$step"
        changed front "$step" "${esci[@]}" || changed front "$step" "${lingua[@]}" || break
        sleep 0.2
    done
    settle "$step"
    expect_same front "$step" "${esci[@]}" "after the second start, \"Esci\""
    expect_same front "$step" "${lingua[@]}" "after the second start, the menu bar"
    xdotool key Tab
    wait_for_change "$step" front
}
# Waits until the screen no longer shows the menu as shot in `front`.
expect_away() {
    local step=$1
    wait_for_change front "$step"
}

# Another program's window on top of it: edition 1, a program of its own
# (Sway keeps a full-screen window in front of any other).
if [[ $desktop != sway ]]; then
    other_program=$program_dir/zorbatel
    XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config "$other_program" >>"$work/other.log" 2>&1 &
    other_pid=$!
    trap 'status=$?; kill "$other_pid" 2>/dev/null || true; (exit $status); finish' EXIT
    expect_away covered
    start_again covered-again
    expect_in_front uncovered
    kill "$other_pid"
    wait "$other_pid" 2>/dev/null || true
fi

# The program's window on an X server. A search walks every window and fails
# when one goes meanwhile (the other program's, just ended): search again.
program_window() {
    local id
    for _ in $(seq 20); do
        id=$(xdotool search --onlyvisible --class '^zorbatel2$' 2>/dev/null | head -n1) && [[ -n $id ]] && break
        sleep 0.1
    done
    [[ -n $id ]] || fail minimized "no window of zorbatel2 to minimize"
    echo "$id"
}

# Minimized, where the desktop has a way to minimize it.
minimized=''
case $desktop in
    openbox | kwin)
        xdotool windowminimize "$(program_window)"
        minimized=yes ;;
    mutter)
        xdotool key super+h
        minimized=yes ;;
esac
if [[ -n $minimized ]]; then
    expect_away minimized
    start_again minimized-again
    expect_in_front unminimized
fi

# "Show desktop" (Openbox's Super+D).
if [[ $desktop == openbox ]]; then
    wmctrl -k on
    expect_away desktop-shown
    start_again desktop-shown-again
    expect_in_front desktop-left
fi

echo "PASS: a second start brings the window back to the front${desktop:+ on $desktop}"
