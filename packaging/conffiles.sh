#!/usr/bin/env bash
# Installs a build folder into a scratch prefix and checks every file it puts
# under etc/ against the last line for its path in the list of conffile sums
# (packaging/debian/conffile-sums): a conffile that changed without a new
# line there, saying in which version and why, fails.
#   conffiles.sh <build folder> <conffile sums>
set -euo pipefail
build=${1:?usage: conffiles.sh <build folder> <conffile sums>}
sums=${2:?usage: conffiles.sh <build folder> <conffile sums>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
[[ -d $work/etc ]] || { echo "nothing installed under etc/" >&2; exit 1; }
status=0
while IFS= read -r -d '' file; do
    path=/${file#"$work"/}
    line=$(awk -v path="$path" '!/^#/ && $2 == path { last = $0 } END { print last }' "$sums")
    read -r sum _ version why <<<"$line"
    if [[ -z $line ]]; then
        echo "$path: not in $sums" >&2
        status=1
    elif [[ -z $why ]]; then
        echo "$path: the line of version $version says not why it changed" >&2
        status=1
    elif [[ $(sha256sum "$file" | cut -d' ' -f1) != "$sum" ]]; then
        echo "$path changed since version $version: dpkg would stop upgrades to ask about it;" \
             "keep it as shipped, or add a line for it to $sums" >&2
        status=1
    else
        echo "$path: as shipped in $version"
    fi
done < <(find "$work/etc" -type f -print0)
exit "$status"
