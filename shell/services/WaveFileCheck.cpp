/*
 * checkWaveFile opens the path without blocking, accepts only a regular file no larger than
 * MaxSoundFileBytes, and hands it to a Reader that reads by position and closes the descriptor on
 * every return. The chunk walk needs a RIFF/WAVE header, exactly one fmt chunk whose format is
 * playable, and then a data chunk that holds whole frames and fits inside the file. It returns the
 * data's length in milliseconds; any other file gives an empty WaveCheck.
 */
#include "WaveFileCheck.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbatel {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;
constexpr qint64 FormatChunkMinimum = 16;
constexpr qint64 ExtensibleChunkMinimum = 40;
// The check runs while the window waits: a file of thousands of tiny chunks
// before its data is no sound anyone made.
constexpr int ChunksBeforeData = 64;

// Reads by position from a descriptor it closes.
class Reader {
public:
    explicit Reader(int fd) : fd_(fd) {}
    ~Reader()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // pread may return fewer bytes than asked, so the loop goes on; end of file (zero) or an error
    // gives false, never a half-filled buffer.
    bool read(qint64 at, void *into, qint64 bytes) const
    {
        char *out = static_cast<char *>(into);
        while (bytes > 0) {
            const ssize_t got = ::pread(fd_, out, size_t(bytes), off_t(at));
            if (got <= 0)
                return false;
            out += got;
            at += got;
            bytes -= got;
        }
        return true;
    }

private:
    int fd_;
};

struct Format {
    quint16 tag = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
};

bool readFormat(const Reader &file, qint64 at, qint64 size, Format &format)
{
    if (size < FormatChunkMinimum)
        return false;
    // At most 40 bytes are read; a plain 16-byte body leaves the rest unset, and bytes 24 onward
    // are read only for the extensible tag after the size check below.
    uchar body[ExtensibleChunkMinimum];
    const qint64 wanted = std::min(size, ExtensibleChunkMinimum);
    if (!file.read(at, body, wanted))
        return false;
    format.tag = qFromLittleEndian<quint16>(body);
    format.channels = qFromLittleEndian<quint16>(body + 2);
    format.rate = qFromLittleEndian<quint32>(body + 4);
    // Bytes 8 to 11 hold the byte rate, which the length does not need.
    format.blockAlign = qFromLittleEndian<quint16>(body + 12);
    format.bits = qFromLittleEndian<quint16>(body + 14);
    if (format.tag == FormatExtensible) {
        if (size < ExtensibleChunkMinimum)
            return false;
        // The first two bytes of the sub-format name the real format.
        format.tag = qFromLittleEndian<quint16>(body + 24);
    }
    return true;
}

bool playable(const Format &format)
{
    const bool pcm = format.tag == FormatPcm && (format.bits == 8 || format.bits == 16 || format.bits == 32);
    const bool floating = format.tag == FormatFloat && format.bits == 32;
    // Two 16-bit channels need a blockAlign of 4; since channels and bits are at least 1 and 8, a
    // playable blockAlign is never zero, which the division below relies on.
    return (pcm || floating) && format.channels > 0 && format.rate > 0
        && format.blockAlign == format.channels * (format.bits / 8);
}

std::optional<std::chrono::milliseconds> wholeWaveLength(const Reader &file, qint64 fileSize)
{
    char riff[12];
    if (fileSize < qint64(sizeof riff) || !file.read(0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // The RIFF size is not trusted: the chunks themselves must fit the file.
    std::optional<Format> format;
    qint64 at = sizeof riff;
    for (int chunk = 0; chunk < ChunksBeforeData && at + 8 <= fileSize; ++chunk) {
        uchar header[8];
        if (!file.read(at, header, sizeof header))
            return std::nullopt;
        // Held in 64 bits, a size near 4 GiB cannot overflow body + size.
        const qint64 size = qFromLittleEndian<quint32>(header + 4);
        const qint64 body = at + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            Format read;
            // A second fmt chunk is refused, as is one not playable.
            if (format || !readFormat(file, body, size, read) || !playable(read))
                return std::nullopt;
            format = read;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // A data chunk before any fmt chunk is refused.
            if (!format || size <= 0 || size % format->blockAlign != 0 || body + size > fileSize)
                return std::nullopt;
            const qint64 frames = size / format->blockAlign;
            // 88200 bytes at blockAlign 4 are 22050 frames; at 44100 Hz that gives 500 ms, rounded
            // down.
            return std::chrono::milliseconds(frames * 1000 / format->rate);
        }
        // An odd size is followed by one padding byte: a 7-byte body puts the next chunk 8 bytes
        // on.
        at = body + size + (size & 1);  // chunks start on even places
    }
    // Reached after 64 chunks, or at the end of the file, with no data chunk.
    return std::nullopt;
}

}  // namespace

WaveCheck checkWaveFile(const QString &path)
{
    // Not blocking: a named pipe in place of a sound would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    const Reader file(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // The size is checked before any byte is read.
    if (status.st_size > MaxSoundFileBytes)
        return {WaveFile::TooLarge};
    const auto length = wholeWaveLength(file, status.st_size);
    return length ? WaveCheck{WaveFile::Whole, *length} : WaveCheck{};
}

}  // namespace zorbatel
