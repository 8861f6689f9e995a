#!/usr/bin/env bash
# Sets up (tools/setup.sh) and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j "$(nproc)"
