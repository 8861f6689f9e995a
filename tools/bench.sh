#!/usr/bin/env bash
# Builds and runs every benchmark of bench/ and prints each figure with its
# target beside it ("ok" or "MISSED"). Takes about five minutes on 2 cores.
# Figures are wall-clock times: run it on an otherwise idle machine.
#
#   bash tools/bench.sh            # everything
#   bash tools/bench.sh --no-build # run what build/bench holds
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
benches=(window_open_bench question_cycle_bench sound_answer_bench speech_stalled_bench translate_shipped_bench translate_bench resize_bench record_bench record_answer_bench)
if [[ ${1:-} != --no-build ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j 2 --target zorbatel2 zorbatel minimal_window text_window first_paint_probe memory_bench "${benches[@]}"
fi

echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
run() {
    echo "== $*"
    # Qt's notes about a missing audio device or runtime folder are not figures.
    QT_QPA_PLATFORM=offscreen "$build/bin/$1" "${@:2}" 2> >(grep -v -e 'does not support raise' -e XDG_RUNTIME_DIR >&2)
}
for bench in "${benches[@]}"; do
    run "$bench"
done
run memory_bench zorbatel2
run memory_bench zorbatel
echo "== start-up and memory at the menu under Xvfb"
bash bench/startup/startup_bench.sh "$build/bin"
