#!/usr/bin/env bash
# End to end under KWin, which numbers windows of one title that are on the
# screen at the same time ("zorbatel2 <2>"): zorbatel2 passes from window to
# window (start, menu, exercise 6, back to the menu) showing the next window
# before it closes the one it leaves, yet the desktop shows every window by
# the program's one title, never numbered.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"

# The one window of the program, and the title the desktop shows for it:
# its visible name where the desktop gave it one of its own.
shown_title() {
    local ids id visible
    ids=$(visible_windows)
    [[ $(wc -l <<<"$ids") == 1 ]] || fail "$1" "windows on screen: $(echo $ids)"
    id=$ids
    visible=$(xprop -id "$id" _NET_WM_VISIBLE_NAME 2>/dev/null | sed -n 's/^_NET_WM_VISIBLE_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p')
    [[ -n $visible ]] && echo "$visible" && return 0
    xprop -id "$id" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p'
}
expect_title() {
    local title
    # KWin names a window as it takes it under its care: give it a moment.
    sleep 0.5
    title=$(shown_title "$1")
    [[ $title == zorbatel2 ]] || { shot "$1"; fail "$1" "the desktop shows the window as '$title'"; }
}

expect_title start
# shellcheck source=exercise6.sh
source "$here/exercise6.sh"  # start -> menu -> exercise 6
expect_title exercise6

click_on "$exercise" mnuEsci
wait_for_change exercise6 return-question
xdotool key Return
wait_for_change return-question menu-again
expect_title menu-again
echo "every window shown as zorbatel2"
