#!/usr/bin/env bash
# End to end: real mouse drags (xdotool) of the answer symbols of exercise 6,
# read back from the screen:
#   - a symbol dropped on the drawing changes nothing;
#   - symbols dropped on the drop box of row 1 are scored: a wrong one
#     changes the wrong count and the face, the right one fills the box and
#     changes the right count;
#   - a symbol dropped on the finished row changes nothing.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=exercise6.sh
source "$here/exercise6.sh"

# --- a drop on the drawing does nothing --------------------------------------------

read -r sx sy <<<"$(symbol_at 0)"
drag "$sx" "$sy" "$drawing_x" "$drawing_y"
sleep 0.5
settle on-drawing
[[ $(region exercise6 0 0 $screen_w $screen_h) == $(region on-drawing 0 0 $screen_w $screen_h) ]] ||
    fail on-drawing "a symbol dropped on the drawing changed the window"

# --- drops on row 1 until the right symbol ------------------------------------------

before=on-drawing
right_code=
for code in 0 1 2 3; do
    read -r sx sy <<<"$(symbol_at "$code")"
    drag "$sx" "$sy" "$box1_x" "$box1_y"
    wait_for_change "$before" "drop$code"
    if changed "$before" "drop$code" "${box1[@]}"; then
        changed "$before" "drop$code" "${right_count[@]}" || fail "drop$code" "box filled but the right count did not change"
        changed "$before" "drop$code" "${wrong_count[@]}" && fail "drop$code" "a right drop changed the wrong count"
        [[ $(region "drop$code" "${face[@]}") == "$smiling_face" ]] || fail "drop$code" "no smiling face after a right drop"
        right_code=$code
        before=drop$code
        break
    fi
    changed "$before" "drop$code" "${wrong_count[@]}" || fail "drop$code" "a wrong drop did not change the wrong count"
    changed "$before" "drop$code" "${right_count[@]}" && fail "drop$code" "a wrong drop changed the right count"
    [[ $(region "drop$code" "${face[@]}") != "$smiling_face" ]] || fail "drop$code" "still the smiling face after a wrong drop"
    before=drop$code
done
[[ -n $right_code ]] || fail "$before" "none of the four symbols was taken by row 1"
echo "row 1 took symbol $right_code after $right_code wrong drops"

# --- the finished row takes nothing more ------------------------------------------------

read -r sx sy <<<"$(symbol_at $(( (right_code + 1) % 4 )))"
drag "$sx" "$sy" "$box1_x" "$box1_y"
sleep 0.5
settle finished-row
[[ $(region "$before" 0 0 $screen_w $screen_h) == $(region finished-row 0 0 $screen_w $screen_h) ]] ||
    fail finished-row "a drop on the finished row changed the window"

echo "PASS: real drags scored by zorbatel2 exercise 6"
