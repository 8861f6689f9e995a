#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace zorbatel {

// Whether the file at `path` is a whole WAV sound: a RIFF/WAVE file whose
// format chunk (before its data) names plain PCM of 8, 16 or 32 bits or
// 32-bit float, and whose data chunk holds whole frames that the file really
// contains. An empty file, one cut off in copying, or one whose header
// claims more than it holds is not: the audio system would wait for the
// missing bytes for good. Reads a few header bytes only; never waits on a
// special file.
bool isWholeWaveFile(const QString &path);

// How long the whole WAV sound at `path` plays; none when it is not one.
std::optional<std::chrono::milliseconds> wholeWaveLength(const QString &path);

}  // namespace zorbatel
