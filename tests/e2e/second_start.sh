#!/usr/bin/env bash
# End to end: a second start of zorbatel2 for the same user and display shows
# the copy that runs and ends without a window of its own. A window manager
# (openbox) runs, as minimizing and activating a window are its work; the
# window states are read from it (WM_STATE, _NET_ACTIVE_WINDOW and the
# stacking order):
#   - the start window minimized: mapped, normal and active again;
#   - a copy on another display runs side by side and leaves this one alone;
#   - the menu behind another program's window: on top and active again;
#   - the menu minimized while its exit question waits: both come back and
#     the question is the active window.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

for tool in openbox xprop xmessage; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

other_pids=()
trap 'status=$?; kill "${other_pids[@]}" 2>/dev/null; (exit $status); finish' EXIT

openbox >"$work/openbox.log" 2>&1 &
other_pids+=($!)
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/ { print $3 }'; }
map_state() { xwininfo -id "$1" | awk '/Map State/ { print $3 }'; }
active_window() { xdotool getactivewindow 2>/dev/null || true; }
top_window() { xprop -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }'; }
hex() { printf '0x%x' "$1"; }

# Waits until `condition` (a command) holds; `step` names the screenshot
# taken when it does not.
await() {
    local step=$1 what=$2
    shift 2
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    shot "$step"
    fail "$step" "$what"
}
is_shown() { [[ $(wm_state "$1") == Normal && $(map_state "$1") == IsViewable ]]; }
is_minimized() { [[ $(wm_state "$1") == Iconic && $(map_state "$1") == IsUnMapped ]]; }
is_active() { [[ $(active_window) == "$1" ]]; }
is_on_top() { [[ $(top_window) == $(hex "$1") ]]; }

# Starts zorbatel2 again, as the session did; it must end by itself, with
# status 0 and no window of its own: every window shown after it is one the
# first copy had before, shown or not.
start_again() {
    local step=$1 before status=0
    before=$(xdotool search --class "^$program_class\$" | sort)
    XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config timeout 20 "$program" >>"$work/program.log" 2>&1 ||
        status=$?
    (( status == 0 )) || { shot "$step"; fail "$step" "the second start ended with status $status"; }
    [[ $(comm -13 <(echo "$before") <(visible_windows || true)) == '' ]] || { shot "$step"; fail "$step" "a new window"; }
}

# --- the start window, minimized --------------------------------------------------------

start_window=$(visible_windows)
await managed "openbox does not manage the start window" is_shown "$start_window"
xdotool windowminimize "$start_window"
await minimized "the start window is not minimized" is_minimized "$start_window"

# --- a copy on another display ------------------------------------------------------------

start_x_server 800x600 xvfb2 -noreset
other_pids+=("$x_server_pid")
other_display=$x_display
DISPLAY=$other_display XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config "$program" >>"$work/program.log" 2>&1 &
other_copy=$!
other_pids+=("$other_copy")
await other-display "the copy on $other_display shows no window" \
    eval "[[ -n \$(DISPLAY=$other_display xdotool search --onlyvisible --pid $other_copy 2>/dev/null) ]]"
kill -0 "$other_copy" || fail other-display "the copy on $other_display ended"
is_minimized "$start_window" || { shot other-display; fail other-display "the copy on $other_display showed this one"; }
kill "$other_copy"

# --- a second start: the start window comes back ------------------------------------------

start_again second-start
await shown "the minimized start window is not shown again" is_shown "$start_window"
await shown "the start window is not active" is_active "$start_window"
settle start

# --- the menu, behind another program's window ---------------------------------------------

avvio_to_menu start menu
menu_window=$(visible_windows)
xmessage -geometry "${screen_w}x${screen_h}+0+0" "another program" &
other_pids+=($!)
await covered "the other program's window is not active" eval '! is_active "$menu_window" && ! is_on_top "$menu_window"'
start_again third-start
await menu-shown "the menu is not active" is_active "$menu_window"
await menu-shown "the menu is not on top" is_on_top "$menu_window"

# --- the menu minimized while its exit question waits ----------------------------------------

settle menu-again
windows_before=$(visible_windows)
click_on FormMenu Command1  # "Esci"
new_window question >/dev/null
question=$(comm -13 <(echo "$windows_before") <(visible_windows) | head -n1)
await question "the exit question is not active" is_active "$question"
xdotool windowminimize "$menu_window"
await question-minimized "the menu is not minimized" is_minimized "$menu_window"
start_again fourth-start
await question-shown "the menu is not shown again" is_shown "$menu_window"
await question-shown "the exit question is not shown" is_shown "$question"
await question-shown "the exit question is not the active window" is_active "$question"
kill -0 "$app_pid" || fail question-shown "the program ended"
echo "second start: the running copy shown each time"
