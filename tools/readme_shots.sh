#!/usr/bin/env bash
# The screenshots of the README and of the AppStream metainfo, taken from the
# real programs (tools/screenshots.sh reaches each window by real clicks) at
# 1024x768 and stored as small palette PNGs:
#   tools/readme_shots.sh [OUTDIR]      (default: packaging/screenshots)
# Set ZORBATEL_BIN_DIR to use a build folder other than build/default/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-packaging/screenshots}
size=1024x768
# Window names as tools/screenshots.sh files them: menu, 1 .. 10.
declare -A windows=([zorbatel2]="menu 1 6" [zorbatel]="menu 1 6")

raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT
mkdir -p "$out"
for program in "${!windows[@]}"; do
    bash tools/screenshots.sh "$program" "$raw/$program" "$size" >/dev/null
    for window in ${windows[$program]}; do
        name=$window
        [[ $window == menu ]] || name=exercise$window
        # 256 colours without dithering keep the flat areas and the pictures clean.
        convert "$raw/$program/$size-$window.png" -strip -dither None -colors 256 \
            "PNG8:$out/$program-$name.png"
    done
done
ls -l "$out"
