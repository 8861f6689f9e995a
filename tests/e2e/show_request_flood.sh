#!/usr/bin/env bash
# End to end: the running zorbatel2's show-request socket against a flood of
# callers of the same user that connect and say nothing, as many as its
# descriptor table holds. The program holds only a few of them, does not
# spin, and still answers a later start; its socket is the user's alone
# even when it was started with an open umask.
here=$(dirname "${BASH_SOURCE[0]}")
umask 000
# shellcheck source=session.sh
source "$here/session.sh"
umask 022
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

settle start
socket=$(find "$work/runtime" -name 'zorbatel2-*.socket')
[[ -S $socket ]] || fail start "no show-request socket in the runtime folder"
[[ $(stat -c %a "$socket") == 600 ]] || fail start "the socket has mode $(stat -c %a "$socket"), not 600"

# The descriptor table of a usual session (1024), and the program's use of it.
prlimit --pid "$app_pid" --nofile=1024:1024
descriptors() { find "/proc/$app_pid/fd" -mindepth 1 | wc -l; }
ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
before=$(descriptors)

python3 "$here/flood.py" "$socket" 1200 4 >"$work/flood.out" &
flood=$!
sleep 1
start_ticks=$(ticks)
sleep 2
used=$(( $(ticks) - start_ticks ))
during=$(descriptors)
wait "$flood"
kill -0 "$app_pid" 2>/dev/null || fail flood "the program ended under the flood"
(( during <= before + 8 )) || fail flood "the program holds $during descriptors under the flood, $before before"
# Clock ticks are hundredths of a second: 20 in two seconds is a tenth of a core.
(( used < 20 )) || fail flood "the program used $used ticks of processor time in two seconds of flood"
echo "flood: $(cat "$work/flood.out") callers connected; the program held $during descriptors ($before before), used $used ticks"

# Another program's window over the program's; a later start brings it back on top.
window=$(visible_windows)
xmessage -geometry "${screen_w}x${screen_h}+0+0" "another program" &
other=$!
top_is() { [[ $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1; exit }') == $(printf '0x%x' "$1") ]]; }
for _ in $(seq 50); do
    [[ -n $(xdotool search --onlyvisible --pid "$other" 2>/dev/null) ]] && break
    sleep 0.1
done
top_is "$window" && fail covered "the other program's window is not on top"
status=0
XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config timeout 20 "$program" >>"$work/program.log" 2>&1 || status=$?
(( status == 0 )) || fail second-start "the second start ended with status $status"
for _ in $(seq 50); do
    top_is "$window" && break
    sleep 0.1
done
top_is "$window" || { shot second-start; fail second-start "the program's window did not come back on top"; }
kill "$other"
echo "PASS: a flood of silent callers neither fills the program's descriptors nor makes it spin; a later start still shows it"
