#!/usr/bin/env bash
# End to end: a lesson of zorbatel2 recorded for the teacher, then the report.
#   - started with --child Anna (a home, data and runtime folder of its own);
#   - exercise 6 opened from the menu, three tables played with real drags
#     (the right symbol of each row read from the drawing on the screen), one
#     wrong drop among them, "avanti" after each: the program moves on to
#     exercise 7 by itself;
#   - the record file holds the visit to exercise 6 (answers, drags, moved on),
#     and `zorbatel2 --report` shows it, without a display, as passed.
here=$(dirname "${BASH_SOURCE[0]}")
program_args=(--child Anna)
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"
# shellcheck source=exercise6.sh
source "$here/exercise6.sh"

record=$work/data/zorbatel/record.csv
[[ ! -e $record ]] || fail exercise6 "a line was written before any visit ended"

# Slot n of exercise 6 (left top, twips) shows the item of row ((n - 1) mod 5) + 1
# when it lies in region (n - 1) / 5.
slot_left=(240 2400 2880 4920 4680 960 1080 1680 1920 1680 3720 4800 3840 5280 4920 2400 3120 2280 2640 2880)
slot_top=(1200 4200 240 4320 -120 2280 3000 960 3120 2400 1560 1920 3360 840 2880 1200 2280 2160 1680 2760)
slot_size=495

# Colours in a slot's place on a screenshot: a picture has many, the bare
# drawing behind a hidden slot few.
slot_colours() {
    local step=$1 n=$2 l t r b
    l=$(x "${slot_left[n - 1]}"); r=$(x $((slot_left[n - 1] + slot_size)))
    t=$(y "${slot_top[n - 1]}"); b=$(y $((slot_top[n - 1] + slot_size)))
    (( t < 0 )) && t=0
    convert "$shots/$step.png" -crop "$((r - l))x$((b - t))+$l+$t" +repage -format '%k' info:
}

# The region of the item each row shows, read from the screenshot `step`.
row_regions() {
    local step=$1 row region best colours best_colours
    for row in 1 2 3 4 5; do
        best=-1 best_colours=0
        for region in 0 1 2 3; do
            colours=$(slot_colours "$step" $((5 * region + row)))
            if (( colours > best_colours )); then best=$region best_colours=$colours; fi
        done
        echo "$best"
    done
}

box_x=$(centre_x $((table_x + 840)) 615)
box_y() { centre_y $((240 + 840 * ($1 - 1))) 615; }
avanti=(6000 5640 1215 975)  # Command2

before=exercise6
for table in 1 2 3; do
    mapfile -t regions < <(row_regions "$before")
    echo "table $table: regions ${regions[*]}"
    [[ " ${regions[*]} " != *" -1 "* ]] || fail "$before" "a row shows no item on the drawing"
    if (( table == 1 )); then
        read -r sx sy <<<"$(symbol_at $(( (regions[0] + 1) % 4 )))"
        drag "$sx" "$sy" "$box_x" "$(box_y 1)"
        wait_for_change "$before" wrong-drop
        before=wrong-drop
    fi
    for row in 1 2 3 4 5; do
        read -r sx sy <<<"$(symbol_at "${regions[row - 1]}")"
        drag "$sx" "$sy" "$box_x" "$(box_y "$row")"
        wait_for_change "$before" "table$table-row$row"
        before=table$table-row$row
    done
    click "$(centre_x "${avanti[0]}" "${avanti[2]}")" "$(centre_y "${avanti[1]}" "${avanti[3]}")"
    wait_for_change "$before" "after-table$table"
    before=after-table$table
done

# Exercise 7's window replaced exercise 6's: its visit began, exercise 6's was written.
for _ in $(seq 50); do
    [[ -s $record ]] && break
    sleep 0.1
done
[[ -s $record ]] || fail "$before" "no record file after moving on to exercise 7"
[[ $(stat -c %a "$record") == 600 && $(stat -c %a "$(dirname "$record")") == 700 ]] ||
    fail "$before" "the record is readable by others"
stop_program

# program,child,exercise,start,end,right,wrong,drag,tap,keyboard,switch,reset,moved_on,...,state
line=$(grep '^zorbatel2,Anna,6,' "$record") || fail "$before" "no line of the visit to exercise 6: $(cat "$record")"
IFS=, read -r _ _ _ _ _ right wrong drags taps keys switches resets moved_on _ <<<"$line"
[[ "$right $wrong $drags $taps $keys $switches $resets $moved_on" == "15 1 16 0 0 0 0 1" ]] ||
    fail "$before" "the visit to exercise 6 was recorded as: $line"
[[ $line == *,done ]] || fail "$before" "the visit to exercise 6 is not ended: $line"

report=$(env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    HOME="$work/home" "$program" --report) || fail "$before" "--report failed"
echo "$report"
grep -q '^Anna$' <<<"$report" || fail "$before" "the report has no table for Anna"
grep -Eq '^ +6 +1 +[0-9:]+ +15 +1 +[0-9]+% +sì ' <<<"$report" || fail "$before" "the report does not show exercise 6 passed"

echo "PASS: a recorded lesson of zorbatel2 and its report"
