#!/usr/bin/env bash
# End to end, as a pupil (an ordinary user), with zorbatel2 installed under
# /usr (a tmpfs on /usr/games in a mount namespace of this test's own), in
# two homes where the pupil's choice of language cannot be written:
#   - a full home folder (a small tmpfs);
#   - a home whose ~/.config was made by root (as after `sudo -E`).
# In each the pupil chooses English in "Lingua": the menu speaks English, a
# box says that the choice holds until the program ends, standard error names
# the file and the reason, the pupil's file stays as it was, and the program,
# started again, speaks Italian as before.
# Needs root and mount namespaces; skipped otherwise.
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=usr_install.sh
source "$here/usr_install.sh"
enter_mount_namespace "$@"
command -v runuser >/dev/null || { echo "missing tool: runuser" >&2; exit 1; }
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"
stop_program  # the session's own zorbatel2, from the build folder

install_under_usr
zorbatel2=$installed/zorbatel2
# The pupil's program tells its controls' places in a folder the pupil may write.
mkdir -p /usr/games/layout && chown nobody /usr/games/layout
layout_file=/usr/games/layout/now
export ZORBATEL_LAYOUT_FILE=$layout_file

# pupil_home <scenario>: a home of the pupil's where a choice cannot be
# written (on the run's own /usr/games, which goes with the namespace).
pupil_home() {
    local home=/usr/games/$1-home
    mkdir -p "$home"
    if [[ $1 == full ]]; then
        mount -t tmpfs -o size=64k tmpfs "$home" || fail "$1" "cannot mount a file system for the home"
        mkdir -p "$home/.config/zorbatel2"
        spawn_no_speech_service "$home/.config"
        printf '[Language]\nCurrentLanguage=Italiano\n' >"$home/.config/zorbatel2/LangSetting.ini"
        dd if=/dev/zero of="$home/filler" bs=4k 2>/dev/null || true
        chown -R nobody "$home"
    else
        chown nobody "$home"
        mkdir -p "$home/.config"  # root's, as `sudo -E` leaves it
        spawn_no_speech_service "$home/.config"
    fi
    mkdir -p "$home/runtime" && chown nobody "$home/runtime" && chmod 700 "$home/runtime"
    echo "$home"
}

for scenario in full root-config; do
    home=$(pupil_home "$scenario")
    before=$(cd "$home" && find . -path ./runtime -prune -o -printf '%p %u %s\n' | sort)
    as_pupil=(runuser -u nobody -- env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home"
              XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb)
    : >"$work/program.log"
    launch "$zorbatel2" "${as_pupil[@]}"
    settle "$scenario-start"
    read -r -a avvio_place <<<"$(avvio_inside)"
    avvio_to_menu "$scenario-start" "$scenario-menu"
    choose_language "$scenario-menu" "$scenario-english" English "$zorbatel2"
    box=''
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --name '^Zorbatel - intersezione$' 2>/dev/null | head -n1) && [[ -n $box ]] && break
        sleep 0.1
    done
    [[ -n $box ]] || fail "$scenario-english" "no box says that the choice cannot be kept"
    shot "$scenario-box"
    grep -q 'the language chosen holds until the program ends' "$work/program.log" ||
        fail "$scenario-box" "standard error does not tell: $(cat "$work/program.log")"
    [[ $scenario != full ]] || grep -q 'No space left on device' "$work/program.log" ||
        fail "$scenario-box" "standard error does not name the reason: $(cat "$work/program.log")"
    xdotool key Return
    sleep 0.5
    [[ $(cd "$home" && find . -path ./runtime -prune -o -printf '%p %u %s\n' | sort) == "$before" ]] ||
        fail "$scenario-box" "the pupil's home changed"
    stop_program

    launch "$zorbatel2" "${as_pupil[@]}"
    settle "$scenario-again"
    expect_same "$scenario-start" "$scenario-again" "${avvio_place[@]}" "the next start in Italian"
    stop_program
    echo "$scenario: the choice held for the run and was told"
done
echo "PASS: a language choice that cannot be kept is told, and nothing is written"
