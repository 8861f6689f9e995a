#!/usr/bin/env bash
# Sets up (tools/setup.sh) and runs the whole test suite headless, then again
# under the sanitizers, then a minute of monkey test on each program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j "$(nproc)"

# The whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"

# A minute of random input on each program, sanitizers on, each on its own Xvfb.
failed=0
for program in zorbatel2 zorbatel; do
    python3 tests/monkey/monkey.py --program "build/asan/bin/$program" --seconds 60 || failed=$((failed + 1))
done
echo "monkey: $((2 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
