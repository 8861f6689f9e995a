#!/usr/bin/env bash
# End to end, as root, on a copy installed under /usr (a tmpfs on /usr/games
# in a mount namespace of this test's own, which also gets an /etc of its own):
#   - --list-languages and --set-class-language run without a display; a
#     missing language, a missing name, no permission (an ordinary user) and
#     a read-only /etc each end with their own status and leave the class
#     setting as it was; done, the choice is in /etc/zorbatel/LangSetting.ini,
#     readable by everyone whatever root's umask;
#   - root starts in the class language and chooses Français in "Lingua":
#     the choice goes to root's own ~/.config/zorbatel2/LangSetting.ini; the
#     program folder and the class setting stay as they were;
#   - a pupil with no choice of their own starts in the class language, and
#     root, started again, in Français.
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

# --- the installation under /usr, an /etc of this run's own, two users --------------------

cp -a /etc "$work/etc" && mount --bind "$work/etc" /etc || fail install "cannot give the run an /etc of its own"
[[ ! -e /etc/zorbatel ]] || rm -rf /etc/zorbatel
install_under_usr
zorbatel2=$installed/zorbatel2
chmod -R go-w "$prefix"
folder_state() { (cd "$1" && find . -printf '%p %m %s %T@\n' | sort && cat LangSetting.ini); }
installed_state=$(folder_state "$installed")

chmod 755 "$work"
root_home=$work/root-home pupil_home=$work/pupil-home
mkdir -p "$root_home" "$pupil_home/runtime"
spawn_no_speech_service "$root_home/.config"
spawn_no_speech_service "$pupil_home/.config"
chown -R nobody "$pupil_home"
chmod 700 "$pupil_home/runtime"
as_root=(env -u XDG_CONFIG_HOME HOME="$root_home")
as_pupil=(runuser -u nobody -- env -u XDG_CONFIG_HOME HOME="$pupil_home" XDG_RUNTIME_DIR="$pupil_home/runtime"
          DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb)

# --- the commands, without a display ------------------------------------------------------

# expect_status <step> <status> <command ...>: runs the command with no display at all.
expect_status() {
    local step=$1 want=$2 got=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$work/out" 2>"$work/err" || got=$?
    [[ $got == "$want" ]] || { cat "$work/out" "$work/err" >&2; fail "$step" "ended with status $got, not $want"; }
}
class_file=/etc/zorbatel/LangSetting.ini
expect_no_class_setting() { [[ ! -e $class_file ]] || fail "$1" "$class_file was written"; }

expect_status list 0 runuser -u nobody -- "$zorbatel2" --list-languages
# By name without regard to letter case: Latin, then Greek, then Cyrillic.
listed=(Català Dansk Deutsch English Español Français Hrvatski Italiano Magyar Nederlands Norsk Polski
        Português Română Slovenščina Suomi Svenska Türkçe Čeština Ελληνικά Русский Українська)
[[ $(cat "$work/out") == "$(printf '%s\n' "${listed[@]}")" ]] ||
    fail list "the languages listed: $(cat "$work/out")"
expect_status help 0 "$zorbatel2" --help
grep -q -- '--set-class-language NAME' "$work/out" && grep -q '^Exit status' "$work/out" ||
    fail help "--help does not tell the class language and the exit statuses"

expect_status missing-language 3 "$zorbatel2" --set-class-language Klingon
grep -q 'Klingon.lng' "$work/err" || fail missing-language "the message does not name the file: $(cat "$work/err")"
expect_no_class_setting missing-language
expect_status missing-name 2 "$zorbatel2" --set-class-language
expect_status no-permission 4 runuser -u nobody -- "$zorbatel2" --set-class-language English
grep -q 'sudo' "$work/err" || fail no-permission "the message does not say to use sudo: $(cat "$work/err")"
expect_no_class_setting no-permission
mount -o remount,bind,ro /etc || fail read-only "cannot make /etc read-only"
expect_status read-only 5 "$zorbatel2" --set-class-language English
mount -o remount,bind,rw /etc
expect_no_class_setting read-only

expect_status done 0 bash -c 'umask 077 && exec "$0" --set-class-language English' "$zorbatel2"
grep -qx 'CurrentLanguage=English' "$class_file" || fail done "the class setting holds: $(cat "$class_file")"
[[ $(stat -c %a /etc/zorbatel) == 755 && $(stat -c %a "$class_file") == 644 ]] ||
    fail done "the class setting is not readable by everyone"
class_state=$(folder_state /etc/zorbatel)

# --- root chooses Français: only root's own file changes --------------------------------------

launch "$zorbatel2" "${as_root[@]}"
settle root-start
read -r -a avvio_place <<<"$(avvio_inside)"
avvio_to_menu root-start root-menu
choose_language root-menu root-french Français "$zorbatel2"
grep -qx 'CurrentLanguage=Français' "$root_home/.config/zorbatel2/LangSetting.ini" 2>/dev/null ||
    fail root-french "the choice is not in root's own configuration folder"
[[ $(folder_state "$installed") == "$installed_state" ]] || fail root-french "the program folder changed"
[[ $(folder_state /etc/zorbatel) == "$class_state" ]] || fail root-french "the class setting changed"
stop_program

# --- a pupil starts in the class language, root in its own -------------------------------------

launch "$zorbatel2" "${as_pupil[@]}"
settle pupil-start
expect_same root-start pupil-start "${avvio_place[@]}" "the pupil's start in the class language, against root's"
[[ ! -e $pupil_home/.config/zorbatel2/LangSetting.ini ]] || fail pupil-start "starting wrote a choice for the pupil"
stop_program

launch "$zorbatel2" "${as_root[@]}"
settle root-again
expect_change pupil-start root-again "${avvio_place[@]}" "root's start in Français, against the class language,"
stop_program

[[ $(folder_state "$installed") == "$installed_state" ]] || fail end "the program folder changed"
[[ $(folder_state /etc/zorbatel) == "$class_state" ]] || fail end "the class setting changed"
echo "PASS: the class language set and refused as it should be; root's choice stays root's own"
