#!/usr/bin/env bash
# Process start to the first painted start window of each program under a
# private Xvfb, against a minimal Qt 6 Widgets program with one frameless
# full-screen window measured in the same run, and beside them the same
# window with the start window's three texts (text_window: what showing that
# much text costs any Qt program); then resident memory of each program at
# its menu (after a click on "Avvio").
#
#   startup_bench.sh BIN_DIR [ROUNDS]
#
# BIN_DIR holds zorbatel2, zorbatel, minimal_window, text_window and first_paint_probe.
set -euo pipefail

bin=${1:?usage: startup_bench.sh BIN_DIR [ROUNDS]}
rounds=${2:-7}
screen_w=1024
screen_h=768
menu_target_mib=60

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
xvfb_pid=''
finish() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# A black root window (-br), so the probe sees the first paint.
# shellcheck source=../../tests/e2e/x_server.sh
source "$(dirname "$0")/../../tests/e2e/x_server.sh"
start_x_server "${screen_w}x${screen_h}" xvfb -br
xvfb_pid=$x_server_pid
export DISPLAY=$x_display
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config

programs=(minimal_window text_window zorbatel2)
[[ -x $bin/zorbatel ]] && programs+=(zorbatel)

# Where "Avvio" is on this screen, as each program tells it (see
# tests/e2e/layout.sh) in a start of its own before the measures.
# shellcheck source=../../tests/e2e/layout.sh
source "$(dirname "$0")/../../tests/e2e/layout.sh"
declare -A avvio=()
for program in "${programs[@]:2}"; do
    rm -f "$work/layout"
    ZORBATEL_LAYOUT_FILE=$work/layout "$bin/$program" >/dev/null 2>&1 &
    shown_pid=$!
    read -r x y < <(layout_centre "$work/layout" FormAvvio BottoneAvvio) || { echo "$program shows no Avvio" >&2; exit 1; }
    kill "$shown_pid" && wait "$shown_pid" 2>/dev/null || true
    avvio[$program]=$x,$y
done

probe() { "$bin/first_paint_probe" "$@" 2>>"$work/probe.log"; }
value() { awk -v key="$1" '$1 == key { print $2 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Rounds alternate between the programs, so a busy moment of the machine
# weighs on all of them alike.
for _ in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
        probe "$bin/$program" | value first-paint-ms >>"$work/$program.ms"
    done
done

baseline=$(median <"$work/minimal_window.ms")
printf '%-58s %9.1f ms\n' "minimal Qt 6 Widgets window: start to first paint" "$baseline"
printf '%-58s %9.1f ms   (reference: %.2f x baseline)\n' "the same with the start window's texts: first paint" \
    "$(median <"$work/text_window.ms")" "$(awk -v t="$(median <"$work/text_window.ms")" -v b="$baseline" 'BEGIN { print t / b }')"
for program in "${programs[@]:2}"; do
    ms=$(median <"$work/$program.ms")
    target=$(awk -v b="$baseline" 'BEGIN { printf "%.1f", 1.5 * b }')
    verdict=$(awk -v m="$ms" -v t="$target" 'BEGIN { print (m < t ? "ok" : "MISSED") }')
    printf '%-58s %9.1f ms   (target under %s ms = 1.5 x baseline)  %s\n' \
        "$program: start to first painted start window" "$ms" "$target" "$verdict"
done

printf '%-58s %9.1f MiB\n' "minimal Qt 6 Widgets window: resident memory" \
    "$(probe "$bin/minimal_window" | value resident-mib)"
for program in "${programs[@]:2}"; do
    mib=$(probe --click "${avvio[$program]}" "$bin/$program" | value resident-mib)
    verdict=$(awk -v m="$mib" -v t="$menu_target_mib" 'BEGIN { print (m < t ? "ok" : "MISSED") }')
    printf '%-58s %9.1f MiB  (target under %s MiB)  %s\n' "$program: resident memory at the menu" "$mib" \
        "$menu_target_mib" "$verdict"
done
grep -v -i -e pulseaudio -e 'audio device' "$work/probe.log" >&2 || true
