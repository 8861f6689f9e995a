#!/usr/bin/env bash
# Checks that the release build uses Debian's hardening flags:
#   - every compile command of the build folder (compile_commands.json) has
#     _FORTIFY_SOURCE and the strong stack protector;
#   - every program and library of the Debian package built from it passes
#     hardening-check (devscripts): PIE, stack protector, RELRO, BIND_NOW.
# hardening-check's own fortify test is left to the first point: a program
# whose every call to a fortifiable function has sizes the compiler can
# prove (edition 1's pread, memcpy, memmove) keeps the plain calls and looks
# unfortified. Control-flow protection is not asked for: Debian 12's
# dpkg-buildflags does not add it.
#   hardening.sh <build folder>
set -euo pipefail
build=${1:?usage: hardening.sh <build folder>}
for tool in hardening-check cpack dpkg-deb file python3; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
python3 - "$build/compile_commands.json" <<'PY'
import json, sys
wanted = ("-D_FORTIFY_SOURCE=", "-fstack-protector-strong")
entries = json.load(open(sys.argv[1]))
bare = [e["file"] for e in entries if not all(w in e["command"] for w in wanted)]
if not entries or bare:
    sys.exit("compiled without %s: %s" % (" ".join(wanted), " ".join(bare[:5]) or "nothing compiled"))
print("%d compile commands, each with %s" % (len(entries), " ".join(wanted)))
PY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
dpkg-deb -x "$work"/package/*.deb "$work/root"
mapfile -t objects < <(find "$work/root" -type f -exec file --no-pad {} + | awk -F': ' '$2 ~ /^ELF/ { print $1 }')
(( ${#objects[@]} > 0 )) || { echo "no program in the package" >&2; exit 1; }
hardening-check --nocfprotection --nofortify "${objects[@]}"
