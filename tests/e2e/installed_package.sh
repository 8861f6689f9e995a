#!/usr/bin/env bash
# End to end: the Debian package built from this build folder (cpack)
# installed into this machine with apt, as a teacher would,
# then used by root and by an ordinary user (nobody, with a home of its own):
#   - each one's choice in "Lingua" goes into their own configuration folder
#     and nothing installed changes: dpkg --verify reports nothing after
#     each run;
#   - both programs start from their launchers and answer --version;
#   - an answer and its sound load nothing of the packages the package
#     does not depend on (GStreamer's plugins, qt6-qpa-plugins);
#   - apt remove leaves nothing of the programs behind but the conffiles,
#     the users' choices stay in their homes, and purge removes the rest.
# Needs root, to install a package; skipped otherwise, and when zorbatel or
# its settings are already on this machine (the test removes what it
# installs).
(( EUID == 0 )) || { echo "SKIP: needs root to install the package"; exit 77; }
if dpkg-query -W -f='${db:Status-Status}\n' zorbatel 2>/dev/null | grep -qv '^not-installed$' || [[ -e /etc/zorbatel ]]; then
    echo "SKIP: zorbatel or its /etc/zorbatel is on this machine; this test installs and removes its own"
    exit 77
fi
for tool in runuser apt-get cpack; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=session.sh
source "$here/session.sh"
# shellcheck source=program_steps.sh
source "$here/program_steps.sh"
stop_program  # the session's own zorbatel2, from the build folder

installed=''
# The machine is left as it was, whatever happens.
trap 'status=$?; [[ -n $installed ]] && dpkg --purge zorbatel >/dev/null 2>&1; (exit $status); finish' EXIT

# Nothing of the package changed: no file, no conffile, no permission.
expect_verified() {
    local report
    report=$(dpkg --verify zorbatel 2>&1) && [[ -z $report ]] || fail "$1" "dpkg --verify reports: $report"
}

# Whoever runs it (a command prefix): zorbatel2 from its launcher, a choice
# in "Lingua" (the language `file` of the installed translations), then the exit
# question answered Yes; `step` names the screenshots.
choose_and_leave() {
    local step=$1 file=$2
    shift 2
    launch /usr/bin/zorbatel2 "$@"
    settle "$step-start"
    avvio_to_menu "$step-start" "$step-menu"
    choose_language "$step-menu" "$step-chosen" "$file" /usr/bin/zorbatel2
    windows_before=$(visible_windows)
    click_on FormMenu Command1  # "Esci"
    new_window "$step-exit-question" >/dev/null
    xdotool key Return
    expect_exit "$step-exited"
}

# --- the installation ----------------------------------------------------------------------

cpack -G DEB --config "$program_dir/../CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail package "cpack failed"; }
debs=("$work"/package/zorbatel_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail package "cpack made not one package: ${debs[*]}"
deb=${debs[0]}
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail install "apt-get install $deb failed"; }
installed=yes
expect_verified install
version=$(dpkg-deb -f "$deb" Version)
for program in zorbatel zorbatel2; do
    [[ $("/usr/bin/$program" --version) == "$program $version" ]] || fail install "$program --version"
    [[ -f /usr/share/man/man1/$program.1.gz ]] || fail install "no manual page for $program"
done
[[ -f /usr/share/doc/zorbatel/copyright && -f /usr/share/doc/zorbatel/README.md ]] ||
    fail install "no copyright or README in /usr/share/doc/zorbatel"
# Every shipped translation, whatever the letters of its name.
[[ $(cd /usr/lib/zorbatel && printf '%s\n' *.lng) == "$(cd "$here/../../edition2/language/translations" && printf '%s\n' *.lng)" ]] ||
    fail install "the translation files installed are not those shipped: $(ls /usr/lib/zorbatel)"

# --- root, as a teacher with sudo ----------------------------------------------------------------

root_home=$work/root
mkdir -p "$root_home/runtime"
chmod 700 "$root_home/runtime"
spawn_no_speech_service "$root_home/.config"
as_root=(env -u XDG_CONFIG_HOME HOME="$root_home" XDG_RUNTIME_DIR="$root_home/runtime")
choose_and_leave root English "${as_root[@]}"
grep -qx 'CurrentLanguage=English' "$root_home/.config/zorbatel2/LangSetting.ini" 2>/dev/null ||
    fail root-exited "root's choice is not in root's own configuration folder"
expect_verified root-exited
launch /usr/bin/zorbatel "${as_root[@]}"
settle root-edition1
stop_program
expect_verified root-edition1

# --- what a run loads -------------------------------------------------------------------------------

# An answer in exercise 1 plays its sound; the program then has mapped every
# plugin and library it uses, and none of the packages it does not depend on.
launch /usr/bin/zorbatel2 "${as_root[@]}"
open_exercise1
try_answers exercise1 "${answer_places[@]}"
sleep 1
unused=$(dpkg -L gstreamer1.0-plugins-base gstreamer1.0-plugins-good qt6-qpa-plugins 2>/dev/null | grep '\.so' || true)
loaded=$(awk '$6 ~ /^\// { print $6 }' "/proc/$app_pid/maps" | sort -u)
grep -q zorbatel_sound.so <<<"$loaded" || fail "$answered" "no sound module loaded after an answer"
[[ -n $unused ]] && grep -Fxf <(printf '%s\n' "$unused") <<<"$loaded" &&
    fail "$answered" "zorbatel2 loads files of a package it does not depend on"
stop_program
expect_verified "$answered"

# --- an ordinary user --------------------------------------------------------------------------

home=$work/home
ordinary_user "$home"
choose_and_leave user Deutsch "${as_user[@]}"
grep -qx 'CurrentLanguage=Deutsch' "$home/.config/zorbatel2/LangSetting.ini" 2>/dev/null ||
    fail user-exited "the user's choice is not in the user's configuration folder"
expect_verified user-exited

# --- removal ----------------------------------------------------------------------------------------

mapfile -t conffiles < <(dpkg-query -W -f='${Conffiles}\n' zorbatel | awk 'NF { print $1 }')
apt-get remove -y -q zorbatel >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail remove "apt-get remove failed"; }
[[ ! -e /usr/lib/zorbatel && ! -e /usr/bin/zorbatel2 ]] ||
    fail remove "files are left behind: $(find /usr/lib/zorbatel /usr/bin/zorbatel2 2>/dev/null | head -n5)"
for file in "${conffiles[@]}"; do
    [[ -f $file ]] || fail remove "the conffile $file went with apt remove"
done
[[ -f $home/.config/zorbatel2/LangSetting.ini && -f $root_home/.config/zorbatel2/LangSetting.ini ]] ||
    fail remove "a user's choice went with the package"
dpkg --purge zorbatel >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail purge "dpkg --purge failed"; }
installed=''
for file in "${conffiles[@]}"; do
    [[ ! -e $file ]] || fail purge "the conffile $file stays after purge"
done
dpkg-query -W -f='${db:Status-Status}\n' zorbatel 2>/dev/null | grep -qv '^not-installed$' &&
    fail purge "dpkg still has zorbatel: $(dpkg-query -W -f='${Status}' zorbatel)"

echo "PASS: the package installs, runs as root and as a user with nothing of it changed, and leaves cleanly" \
     "(${#conffiles[@]} conffiles)"
