#!/usr/bin/env bash
# Installs a build folder into a scratch prefix and checks the icon theme it
# gets: every icon a PNG image of its folder's size (16x16 ... 512x512), and
# no "scalable" icon, which from the programs' bitmap pictures could only be
# a bitmap inside an SVG file.
#   icon_theme.sh <build folder>
set -euo pipefail
build=${1:?usage: icon_theme.sh <build folder>}
command -v identify >/dev/null || { echo "missing tool: identify (imagemagick)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
theme=$work/share/icons/hicolor
[[ -d $theme ]] || { echo "no icon theme installed" >&2; exit 1; }
count=0
while IFS= read -r -d '' icon; do
    relative=${icon#"$theme"/}
    size=${relative%%/*}
    [[ $relative == */apps/*.png && $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "not a PNG icon of a size: $relative" >&2; exit 1; }
    [[ $(identify -format '%m %wx%h' "$icon") == "PNG $size" ]] ||
        { echo "$relative is $(identify -format '%m %wx%h' "$icon")" >&2; exit 1; }
    count=$((count + 1))
done < <(find "$theme" -type f -print0)
(( count > 0 )) || { echo "no icon in the theme" >&2; exit 1; }
echo "icon theme: $count PNG icons, each of its folder's size"
