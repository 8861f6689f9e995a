#!/usr/bin/env bash
# End to end: zorbatel2 run from a copy of its folder whose "suoni" was left
# half copied: si1.wav empty, si2.wav cut inside its header, si3.wav and
# si4.wav cut inside their data. Real clicks on exercise 1 over two
# questions, the answer buttons tried left to right until the right one:
# every answer is painted at once, and the next click is served.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

stop_program
copy=$work/program
mkdir -p "$copy"
cp -r "$program_dir"/zorbatel2 "$program_dir"/zorbatel_sound.so "$program_dir"/suoni "$program_dir"/*.lng \
    "$program_dir"/LangSetting.ini "$copy"/
: >"$copy/suoni/si1.wav"
truncate -s 30 "$copy/suoni/si2.wav"
truncate -s 5000 "$copy/suoni/si3.wav"
truncate -s 20000 "$copy/suoni/si4.wav"
launch "$copy/zorbatel2"

open_exercise1

# A damaged sound after a right answer, the whole one after a wrong answer:
# the second question always plays a sound after a damaged one.
try_answers exercise1 "${answer_places[@]}"
click_on FormZorbatel1 Command2  # "avanti"
wait_for_change "$answered" question2
rest question2
expect_same "$answered" question2 "${right_count[@]}" "on the next question, the right count"
first_answer=$answered
try_answers question2 "${answer_places[@]}"
expect_change "$first_answer" "$answered" "${right_count[@]}" "after the second right answer, the right count"
kill -0 "$app_pid" || fail "$answered" "zorbatel2 ended"

echo "PASS: answers over damaged sounds in zorbatel2 exercise 1, each painted at once"
