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

box_centre() { centre "$exercise" "Image3($1)"; }

before=exercise6
for table in 1 2 3; do
    layout_settled "$before"
    mapfile -t regions < <(row_regions "$exercise")
    echo "table $table: regions ${regions[*]}"
    [[ " ${regions[*]} " != *" -1 "* ]] || fail "$before" "a row shows no item on the drawing"
    if (( table == 1 )); then
        read -r sx sy <<<"$(symbol_at $(( (regions[0] + 1) % 4 )))"
        box_centre 1
        drag "$sx" "$sy" "$cx" "$cy"
        wait_for_change "$before" wrong-drop
        before=wrong-drop
    fi
    for row in 1 2 3 4 5; do
        read -r sx sy <<<"$(symbol_at "${regions[row - 1]}")"
        box_centre "$row"
        drag "$sx" "$sy" "$cx" "$cy"
        wait_for_change "$before" "table$table-row$row"
        before=table$table-row$row
    done
    click_on "$exercise" Command2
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
