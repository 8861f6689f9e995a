#!/usr/bin/env bash
# End to end: a first start of zorbatel2 on a German desktop (LANG=de_DE.UTF-8),
# nobody having chosen a language, read back from the screen:
#   - the start window, the menu and the exit question, Ja and Nein
#     included, look exactly as they do when German is chosen in the
#     settings, and not as the designed Italian ones do;
#   - following the desktop writes no choice.
# The program runs from a copy of its folder with the shipped settings file.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=program_copy.sh
source "$here/program_copy.sh"
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"

# From the start window shot as <tag>-start to the exit question shot as
# <tag>-question; the question's place goes into `box` (x y w h). The places
# compared on the way: inside "Avvio" and "Esci" (the windows' backgrounds
# are new at every start).
to_exit_question() {
    local tag=$1
    settle "$tag-start"
    read -r -a avvio <<<"$(avvio_inside)"
    avvio_to_menu "$tag-start" "$tag-menu"
    inside_as esci FormMenu Command1
    windows_before=$(visible_windows)
    click_on FormMenu Command1  # "Esci"
    read -r -a box <<<"$(new_window "$tag-question")"
    settle "$tag-question"
    inside_as yes_place box boxYes
}

# --- the designed Italian (the session's own run, on a desktop of no language) --------

to_exit_question italian
italian=("${avvio[@]}" / "${esci[@]}")
italian_yes=("${yes_place[@]}")
xdotool key Escape
stop_program

# --- first start on a German desktop ---------------------------------------------------

launch "$program" env LANG=de_DE.UTF-8
to_exit_question desktop
[[ "${avvio[*]} / ${esci[*]}" == "${italian[*]}" ]] ||
    fail desktop-menu "the windows are not where the Italian run had them"
expect_change italian-start desktop-start "${avvio[@]}" "on a German desktop, the caption of \"Avvio\""
expect_change italian-menu desktop-menu "${esci[@]}" "on a German desktop, the caption of \"Esci\""
[[ $(region italian-question "${italian_yes[@]}") != $(region desktop-question "${yes_place[@]}") ]] ||
    fail desktop-question "on a German desktop, the button Sì did not change"
desktop_box=("${box[@]}")
xdotool key Escape
stop_program
cmp -s "$copy/LangSetting.ini" "$here/../../edition2/language/translations/LangSetting.ini" ||
    fail desktop-question "following the desktop wrote a choice beside the program"
[[ ! -e $work/config/zorbatel2/LangSetting.ini ]] ||
    fail desktop-question "following the desktop wrote a choice for the user"

# --- German chosen, on a desktop of no language ------------------------------------------

mkdir -p "$work/config/zorbatel2"
printf '[Language]\nCurrentLanguage=Deutsch\n' >"$work/config/zorbatel2/LangSetting.ini"
launch "$program"
to_exit_question chosen
expect_same desktop-start chosen-start "${avvio[@]}" "beside German chosen, the caption of \"Avvio\""
expect_same desktop-menu chosen-menu "${esci[@]}" "beside German chosen, the caption of \"Esci\""
[[ "${box[*]}" == "${desktop_box[*]}" ]] || fail chosen-question "the question is not the size it has on a German desktop"
expect_same desktop-question chosen-question "${box[@]}" "beside German chosen, the exit question"
xdotool key Escape
stop_program

rm -rf "$copy"
echo "PASS: a first start on a German desktop speaks German, Ja and Nein included"
