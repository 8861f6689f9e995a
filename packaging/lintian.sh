#!/usr/bin/env bash
# Builds the Debian package of a build folder into a folder of its own and
# judges it with lintian, printing everything lintian says. Fails on any
# error or warning: a warning that is accepted belongs in a lintian override
# with the reason beside it.
#   lintian.sh <build folder>
set -euo pipefail
build=${1:?usage: lintian.sh <build folder>}
command -v lintian >/dev/null || { echo "missing tool: lintian" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
lintian --display-info --pedantic --display-experimental --fail-on error,warning "$work"/*.deb
echo "lintian: no error, no warning"
