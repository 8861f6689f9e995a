# shellcheck shell=bash
# A private X server (Xvfb) on a display it picks itself, for a script that
# has a scratch folder $work: start_x_server <width>x<height> <name> [Xvfb
# options ...] starts it with its log in $work/<name>.log and returns once it
# takes clients, leaving its display in x_display (":N") and its process in
# x_server_pid.
start_x_server() {
    local size=$1 name=$2
    shift 2
    # Xvfb writes the number of the display it took to the given descriptor.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/$name.display" >"$work/$name.log" 2>&1 &
    x_server_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/$name.display ]] && break
        kill -0 "$x_server_pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -s $work/$name.display ]] || { cat "$work/$name.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    x_display=:$(head -n1 "$work/$name.display")
}
