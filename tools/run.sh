#!/usr/bin/env bash
# Sets up (tools/setup.sh) and starts zorbatel2, or zorbatel with the argument "zorbatel".
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
program=${1:-zorbatel2}
case "$program" in
    zorbatel|zorbatel2) exec "build/default/bin/$program" ;;
    *) echo "usage: $0 [zorbatel2|zorbatel]" >&2; exit 2 ;;
esac
