#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs one of them for a given time.
#
#   bash fuzz/run_fuzz.sh profile_file_fuzz 600
#   bash fuzz/run_fuzz.sh translation_walk_fuzz 60
#   bash fuzz/run_fuzz.sh settings_store_fuzz 300 -close_fd_mask=2
#   bash fuzz/run_fuzz.sh wave_file_fuzz 300
#
# Options after the time go to libFuzzer as they are.
#
# Seeds: the shipped translation files and the small files of fuzz/seeds/;
# for wave_file_fuzz, the programs' sounds made by the build.
# New inputs the fuzzer finds stay in build/fuzz/corpus/<target>/; a crash,
# hang or memory blow-up leaves its input in build/fuzz/findings/ and ends
# with a non-zero status.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: run_fuzz.sh TARGET SECONDS}
seconds=${2:?usage: run_fuzz.sh TARGET SECONDS}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2

corpus=build/fuzz/corpus/$target
findings=build/fuzz/findings
mkdir -p "$corpus" "$findings"
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp
# A slow input (-timeout, seconds) or one that needs too much memory counts
# as a finding, like a crash.
case $target in
    wave_file_fuzz) seeds=(build/fuzz/bin/suoni) ;;
    *) seeds=(edition2/language/translations fuzz/seeds/profile) ;;
esac
exec build/fuzz/bin/"$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/$target-" -print_final_stats=1 "${@:3}" \
    "$corpus" "${seeds[@]}"
