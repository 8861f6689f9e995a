#!/usr/bin/env bash
# Sets up (tools/setup.sh) and runs the whole test suite headless, the
# end-to-end runs on real desktops (Openbox with a tint2 panel, Weston with
# the programs on Wayland) among them, then a minute of monkey test on each
# program and the suite again, both under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j "$(nproc)"

# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"

# A minute of random input on each program, each on its own Xvfb, with its
# sounds; then a minute of zorbatel2 with its failure sound cut off halfway.
failed=0
for program in zorbatel2 zorbatel; do
    python3 tests/monkey/monkey.py --program "build/asan/bin/$program" --seconds 60 || failed=$((failed + 1))
done
python3 tests/monkey/monkey.py --program build/asan/bin/zorbatel2 --seconds 60 --cut-sound no.wav || failed=$((failed + 1))
echo "monkey runs: $((3 - failed)) of 3 without a fault"

# The whole suite again, last, so its summary closes the run; the checks of
# the Debian package (lintian, the package installed) ran above, on the
# release build that makes it, and the desktop runs prove how the programs
# meet window managers, which the sanitizers add nothing to.
ctest --preset asan -j "$(nproc)" --label-exclude "package|desktop"
[ "$failed" -eq 0 ]
