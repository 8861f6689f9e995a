# shellcheck shell=bash
# The desktop of a session (sourced by session.sh once its X server runs):
# ZORBATEL_DESKTOP names what runs besides the program.
#   (empty)  a bare X server, as the programs were designed for;
#   openbox  Openbox with a tint2 panel along the bottom;
#   weston   Weston nested in the X server, its panel along the top: the
#            programs run on Wayland, and the pointer and keys that xdotool
#            gives the X server reach them through Weston's window;
#   kwin     KWin, Plasma's window manager, on a session bus of its own;
#   sway     Sway nested in the X server with its bar along the top, run as
#            an ordinary user (it refuses root): the programs on Wayland;
#   mutter   GNOME's Mutter nested in the X server, the programs on Wayland;
#   resizable  a bare X server whose screen changes size on request (xrandr
#            -s): Xephyr nested in the X server, which keeps its size.
# The desktop's background and panels have colours no window of the programs
# uses, so a screenshot shows how much of the screen a window leaves them.
# Windows are read from the X server, or from Weston's log of its protocol.

desktop=${ZORBATEL_DESKTOP:-}
desktop_background='#0B0C0D'
panel_colour='#1A2B3C'
desktop_pids=()

case $desktop in
    '' | openbox | weston | kwin | sway | mutter | resizable) ;;
    *) echo "unknown desktop: $desktop (empty, openbox, weston, kwin, sway, mutter or resizable)" >&2; exit 1 ;;
esac

wait_until() {  # wait_until <what> <command ...>: tries for ten seconds
    local what=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    echo "the desktop did not start: $what" >&2
    exit 1
}

# --- Openbox with a tint2 panel ---------------------------------------------------

wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
panel_shown() { [[ -n $(xdotool search --onlyvisible --class '^tint2$' 2>/dev/null) ]]; }

start_openbox() {
    for tool in openbox tint2 display; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
    convert -size 8x8 "xc:$desktop_background" "$work/background.png"
    # (display paints the root window and ends with status 1.)
    display -window root "$work/background.png" || true
    openbox --config-file /etc/xdg/openbox/rc.xml >"$work/openbox.log" 2>&1 &
    desktop_pids+=($!)
    wait_until "openbox" wm_runs
    tint2 -c "$here/tint2rc" >"$work/tint2.log" 2>&1 &
    desktop_pids+=($!)
    wait_until "tint2" panel_shown
}

# --- KWin ---------------------------------------------------------------------------------

start_kwin() {
    for tool in kwin_x11 dbus-daemon; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
    # KWin wants a session bus.
    start_session_bus
    XDG_RUNTIME_DIR=$work/runtime kwin_x11 --replace >"$work/kwin.log" 2>&1 &
    desktop_pids+=($!)
    wait_until "kwin" wm_runs
}

# --- a session bus of the run's own, ended with it -------------------------------------------

start_session_bus() {
    command -v dbus-daemon >/dev/null || { echo "missing tool: dbus-daemon" >&2; exit 1; }
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    desktop_pids+=("${bus##*$'\n'}")
}

# --- Sway nested in the X server, as an ordinary user ------------------------------------------

sway_runtime=$work/sway
sway_socket=$sway_runtime/wayland-1

start_sway() {
    for tool in sway swaybar runuser; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
    (( EUID == 0 )) || { echo "SKIP: needs root to run Sway as another user"; exit 77; }
    chmod 755 "$work"  # the user must reach its runtime folder inside it
    mkdir -p "$sway_runtime"
    chown nobody "$sway_runtime"
    chmod 700 "$sway_runtime"
    cat >"$work/sway.config" <<SWAY
output * resolution ${screen_w}x${screen_h} position 0 0 bg $desktop_background solid_color
default_border none
xwayland disable
focus_on_window_activation focus
bar {
    position top
    height 30
    colors {
        background $panel_colour
        statusline $panel_colour
    }
}
SWAY
    chmod 644 "$work/sway.config"
    runuser -u nobody -- env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$sway_runtime" HOME="$sway_runtime" \
        WLR_BACKENDS=x11 WLR_RENDERER=pixman sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
    desktop_pids+=($!)
    wait_until "sway" test -S "$sway_socket"
    wait_until "sway's bar" pgrep -u nobody -x swaybar
    export WAYLAND_DISPLAY=$sway_socket
    export QT_QPA_PLATFORM=wayland
}

# --- Mutter nested in the X server --------------------------------------------------------------

start_mutter() {
    command -v mutter >/dev/null || { echo "missing tool: mutter" >&2; exit 1; }
    start_session_bus
    mkdir -p "$work/mutter"
    chmod 700 "$work/mutter"
    XDG_RUNTIME_DIR=$work/mutter HOME=$work/mutter MUTTER_DEBUG_DUMMY_MODE_SPECS=${screen_w}x${screen_h} \
        mutter --nested --wayland --no-x11 --wayland-display=wayland-0 >"$work/mutter.log" 2>&1 &
    desktop_pids+=($!)
    wait_until "mutter" test -S "$work/mutter/wayland-0"
    export WAYLAND_DISPLAY=$work/mutter/wayland-0
    export QT_QPA_PLATFORM=wayland
}

# --- a bare X server of a screen that changes size ----------------------------------------------

start_resizable() {
    command -v Xephyr >/dev/null || { echo "missing tool: Xephyr" >&2; exit 1; }
    # Xephyr writes the number of the display it took to the given descriptor.
    Xephyr -displayfd 3 -screen "${screen_w}x${screen_h}" -resizeable -nolisten tcp -noreset \
        3>"$work/xephyr.display" >"$work/xephyr.log" 2>&1 &
    desktop_pids+=($!)
    wait_until "xephyr" test -s "$work/xephyr.display"
    export DISPLAY=:$(head -n1 "$work/xephyr.display")
}

# --- Weston nested in the X server ------------------------------------------------------

weston_log=$work/weston.log
wayland_socket=$work/wayland/wayland-0

start_weston() {
    command -v weston >/dev/null || { echo "missing tool: weston" >&2; exit 1; }
    mkdir -p "$work/wayland"
    chmod 700 "$work/wayland"
    # The protocol log tells which windows the programs have, what they ask
    # for and which one has the keyboard.
    XDG_RUNTIME_DIR=$work/wayland weston --backend=x11-backend.so --width="$screen_w" --height="$screen_h" \
        --use-pixman --socket=wayland-0 --config="$here/weston.ini" --debug --logger-scopes=log,proto \
        --log="$weston_log" >"$work/weston.out" 2>&1 &
    desktop_pids+=($!)
    wait_until "weston" test -S "$wayland_socket"
    wait_until "weston's panel" grep -q 'weston_desktop_shell@[0-9]*\.set_panel' "$weston_log"
    # Weston follows the X pointer by its moves: from a corner it knows.
    wait_until "the pointer inside weston" pointer_reaches_weston
    export WAYLAND_DISPLAY=$wayland_socket
    export QT_QPA_PLATFORM=wayland
}

pointer_reaches_weston() {
    xdotool mousemove 0 0
    sleep 0.1
    xdotool mousemove 100 300
    sleep 0.2
    grep -Eq 'wl_pointer@[0-9]+\.(motion\([0-9]+|enter\([0-9]+, wl_surface@[0-9]+), 100\.000000, 300\.000000\)' "$weston_log"
}

# The program's windows and the surface with the keyboard, from the lines
# of the protocol log since the program started (wayland_log.py tells how).
weston_from=1
wayland_windows() { python3 "$here/wayland_log.py" windows "$weston_log" "$weston_from"; }
wayland_keyboard() { python3 "$here/wayland_log.py" keyboard "$weston_log" "$weston_from"; }

# --- what the scripts ask of any desktop ------------------------------------------------

case $desktop in
    openbox) start_openbox ;;
    weston) start_weston ;;
    kwin) start_kwin ;;
    sway) start_sway ;;
    mutter) start_mutter ;;
    resizable) start_resizable ;;
esac

# Called as a program starts.
note_program_start() {
    rm -f "$layout_file"
    [[ $desktop == weston ]] && weston_from=$(($(wc -l <"$weston_log") + 1))
    return 0
}

# The program's windows on screen, one id a line, sorted: on Sway and Mutter
# their names, as the program lists them, a box drawn inside a window too.
visible_windows() {
    if [[ $desktop == weston ]]; then
        wayland_windows | awk '{ print $1 }' | sort
    elif [[ $desktop == sway || $desktop == mutter ]]; then
        awk '$1 == "window" { print $2 }' "$layout_file" 2>/dev/null | sort
    else
        xdotool search --onlyvisible --class "^${program_class:-zorbatel2}\$" 2>/dev/null | sort
    fi
}
