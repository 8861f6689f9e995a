#!/usr/bin/env bash
# The checks of the end-to-end scripts, tried on screens where the expected
# change did not happen: each check must fail and keep the step's screenshots
# for a person; where the change did happen it must pass.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

# must_fail <step> <check ...>: the check, run apart, fails naming the step
# and leaves that step's screenshot in the failures folder.
must_fail() {
    local step=$1
    shift
    rm -rf "$failures"
    if ("$@") 2>"$work/check.log"; then
        echo "FAIL [$step]: this check passed on a screen that does not show what it expects: $*" >&2
        exit 1
    fi
    grep -q "^FAIL \[$step\]" "$work/check.log" ||
        { cat "$work/check.log" >&2; echo "FAIL [$step]: the check failed without naming its step" >&2; exit 1; }
    [[ -f $failures/$step.png ]] ||
        { echo "FAIL [$step]: the failing step's screenshot was not kept for review" >&2; exit 1; }
    rm -rf "$failures"
}

# --- pairs of screenshots --------------------------------------------------------

settle start
shot start-again
# Drawn without an alpha channel, which a screenshot has none of either. White
# with a black middle: unlike one colour, it differs from any background the
# window may have drawn.
convert "$shots/start.png" -fill white -draw 'rectangle 100,100 139,139' \
    -fill black -draw 'rectangle 110,110 129,129' -alpha off "$shots/marked.png"
square=(90 90 60 60) elsewhere=(300 300 40 40) whole=(0 0 "$screen_w" "$screen_h")

must_fail start-again expect_change start start-again "${whole[@]}" "the screen"
must_fail marked expect_same start marked "${square[@]}" "the square's place"
must_fail marked expect_change start marked "${elsewhere[@]}" "a place away from the square"
expect_change start marked "${square[@]}" "the square's place"
expect_same start marked "${elsewhere[@]}" "a place away from the square"

# --- the live screen ----------------------------------------------------------------

must_fail still wait_for_change start still
must_fail running expect_exit running
windows_before=$(visible_windows)
must_fail no-box new_window no-box

click_on FormAvvio BottoneAvvio
wait_for_change start menu
expect_change start menu "${whole[@]}" "the screen"

echo "PASS: the checks fail, keeping their screenshots, where the screen did not change as expected"
