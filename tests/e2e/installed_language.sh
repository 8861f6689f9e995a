#!/usr/bin/env bash
# End to end: both programs installed system-wide (cmake --install into a
# folder that belongs to root), started from their launchers on the PATH by
# an ordinary user (nobody, with a home of its own):
#   - zorbatel2 finds its files through the launcher and shows English at
#     once when chosen in "Lingua";
#   - the program folder is left as installed and the choice is kept in the
#     user's configuration folder, so zorbatel2 started again is English;
#   - zorbatel starts from its launcher too.
# Needs root, to install as root and run as another user; skipped otherwise.
(( EUID == 0 )) || { echo "SKIP: needs root to run an installed copy as another user"; exit 77; }
command -v runuser >/dev/null || { echo "missing tool: runuser" >&2; exit 1; }
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"
stop_program  # the session's own zorbatel2, from the build folder

# --- the installation and the user -------------------------------------------------------

chmod 755 "$work"  # the user must reach the installation inside it
prefix=$work/usr
# Staged under the session's folder as a whole, so that a file installed by
# an absolute path (/etc) stays there too.
DESTDIR=$work cmake --install "$program_dir/.." --prefix /usr >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail install "cmake --install failed"; }
[[ -f $prefix/lib/zorbatel/zorbatel_sound.so ]] || fail install "the sound module is not beside the programs"
[[ -f $prefix/lib/zorbatel/zorbatel_speech.so ]] || fail install "the speech module is not beside the programs"
chown -R root:root "$prefix"
chmod -R go-w "$prefix"
home=$work/home
ordinary_user "$home"
installed_setting=$(cat "$prefix"/lib/zorbatel/LangSetting.ini)

# --- zorbatel2: English chosen ----------------------------------------------------------------

launch "$prefix/bin/zorbatel2" "${as_user[@]}"
settle start
read -r -a avvio_place <<<"$(avvio_inside)"
avvio_to_menu start menu
choose_language menu english English "$prefix/bin/zorbatel2"
[[ $(cat "$prefix"/lib/zorbatel/LangSetting.ini) == "$installed_setting" ]] ||
    fail english "the choice was written into the installed program folder"
grep -qx 'CurrentLanguage=English' "$home/.config/zorbatel2/LangSetting.ini" 2>/dev/null ||
    fail english "the choice is not in the user's configuration folder"

# The exit question, answered Yes (its default button).
windows_before=$(visible_windows)
click_on FormMenu Command1  # "Esci"
new_window exit-question >/dev/null
xdotool key Return
expect_exit exited

# --- zorbatel2 again: English from the start ---------------------------------------------------

launch "$prefix/bin/zorbatel2" "${as_user[@]}"
settle restarted
expect_change start restarted "${avvio_place[@]}" "after a restart, the caption of \"Avvio\""
stop_program

# --- zorbatel from its launcher -----------------------------------------------------------------

launch "$prefix/bin/zorbatel" "${as_user[@]}"
settle edition1
stop_program

echo "PASS: installed system-wide, both programs start from their launchers; the user's language is kept"
