# shellcheck shell=bash
# A copy of zorbatel2's folder for one script, with the shipped settings
# file (sourced before session.sh, which then runs the copy): what the run
# writes beside the program stays in the copy, ./program-<script>/.
program_copy_source=${ZORBATEL_PROGRAM_DIR:?ZORBATEL_PROGRAM_DIR names the folder of zorbatel2}
copy=$PWD/program-$(basename "$0" .sh)
rm -rf "$copy"
mkdir -p "$copy"
cp -r "$program_copy_source/zorbatel2" "$program_copy_source"/*.so "$program_copy_source/suoni" \
    "$program_copy_source"/*.lng \
    "$(dirname "${BASH_SOURCE[0]}")/../../edition2/language/translations/LangSetting.ini" "$copy/"
export ZORBATEL_PROGRAM_DIR=$copy
