#pragma once

#include <QString>

#include <chrono>

namespace zorbatel {

// The largest sound file played. The audio system reads a sound whole into
// memory, and a feedback sound lasts a second or two: 8 MiB holds 47 seconds
// of CD-quality stereo.
inline constexpr qint64 MaxSoundFileBytes = 8 * 1024 * 1024;

enum class WaveFile { Whole, TooLarge, NotWhole };

// What a check of a sound file found, and how long a whole one plays.
struct WaveCheck {
    WaveFile state = WaveFile::NotWhole;
    std::chrono::milliseconds length{0};
};

// Whether the file at `path` is a whole WAV sound of at most
// MaxSoundFileBytes: a RIFF/WAVE file whose format chunk (before its data)
// names plain PCM of 8, 16 or 32 bits or 32-bit float, and whose data chunk
// holds whole frames that the file really contains. An empty file, one cut
// off in copying, or one whose header claims more than it holds is not: the
// audio system would wait for the missing bytes for good. Reads a few header
// bytes only; never waits on a special file.
WaveCheck checkWaveFile(const QString &path);

}  // namespace zorbatel
