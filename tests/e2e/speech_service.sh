# shellcheck shell=bash
# A speech-dispatcher of the run's own (sourced after session.sh): its
# socket, configuration and logs in the run's folder, espeak-ng as its only
# voice (without its voice variants, which make a client's connection slow),
# its sound written to a file through ALSA's file plugin, so that no sound
# device is needed. Its espeak-ng module logs every text it is given.

# Starts it; sets speech_address (the programs' SPEECHD_ADDRESS) and
# speech_pid. The session's end stops it.
start_speech_service() {
    local root=$work/speech data
    mkdir -p "$root/config/modules" "$root/log" "$root/run" "$root/home" "$root/espeak/espeak-ng-data"
    chmod 700 "$root/run"
    printf '%s\n' 'LogLevel 3' 'AudioOutputMethod "alsa"' \
        'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' 'DefaultModule espeak-ng' >"$root/config/speechd.conf"
    echo 'Debug 1' >"$root/config/modules/espeak-ng.conf"
    echo "pcm.!default { type file slave.pcm \"null\" file \"$root/sound.raw\" format \"raw\" }" >"$root/home/.asoundrc"
    data=$(espeak-ng --version | sed -n 's/.*Data at: //p')
    for entry in "$data"/*; do
        [[ $(basename "$entry") == voices ]] || ln -s "$entry" "$root/espeak/espeak-ng-data/"
    done
    HOME=$root/home XDG_RUNTIME_DIR=$root/run ESPEAK_DATA_PATH=$root/espeak \
        speech-dispatcher --run-single --timeout 0 --config-dir "$root/config" --log-dir "$root/log" \
        --communication-method unix_socket --socket-path "$root/run/speechd.sock" >/dev/null 2>"$root/log/stderr" &
    speech_pid=$!
    desktop_pids+=("$speech_pid")
    # A stopped service would not end: the session's end lets it go on first.
    trap 'status=$?; kill -CONT "$speech_pid" 2>/dev/null; (exit "$status"); finish' EXIT
    speech_address=unix_socket:$root/run/speechd.sock
    speech_log=$root/log/espeak-ng.log
    for _ in $(seq 100); do
        [[ -S $root/run/speechd.sock ]] && return 0
        sleep 0.1
    done
    fail speech-service "speech-dispatcher made no socket: $(cat "$root/log/stderr")"
}

# Stopped, as a service stuck without a sound device: it keeps its socket
# and takes connections, but never answers.
pause_speech_service() { kill -STOP "$speech_pid"; }
resume_speech_service() { kill -CONT "$speech_pid"; }

# The lesson's sentences said since the log was `from` bytes long, one a line
# (see spoken.py), in the language of the translation file <lng>.
lesson_spoken() { python3 "$here/spoken.py" "$speech_log" "$1" "$2"; }
speech_log_size() { stat -c %s "$speech_log" 2>/dev/null || echo 0; }

# expect_spoken <step> <lng> <from> <expected>: waits up to 20 seconds until
# the lesson's sentences said since `from` (lines of spoken.py) match the
# pattern `expected`.
expect_spoken() {
    local step=$1 lng=$2 from=$3 expected=$4 heard
    for _ in $(seq 100); do
        heard=$(lesson_spoken "$lng" "$from")
        # shellcheck disable=SC2053
        [[ $heard == $expected ]] && return 0
        sleep 0.2
    done
    fail "$step" "heard:
$heard
expected:
$expected
the service was given:
$(tail -c +$((from + 1)) "$speech_log" | grep -a 'Requested data')"
}
