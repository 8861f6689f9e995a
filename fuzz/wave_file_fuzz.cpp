// The sound file check, fed whole files: any bytes are written to a file and
// checked as a program checks a sound before it plays it. No input may crash
// it, read out of bounds or take long; and nothing shorter than the smallest
// whole sound (RIFF header, format chunk, one data byte) may pass.
#include "shell/services/WaveFileCheck.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t SmallestWholeSound = 12 + 8 + 16 + 8 + 1;

const QString &soundPath()
{
    static const QString path = [] {
        const QString made = QDir::temp().filePath(QStringLiteral("wave_file_fuzz-%1.wav").arg(::getpid()));
        std::atexit([] { QFile::remove(soundPath()); });
        return made;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int fd = ::open(QFile::encodeName(soundPath()).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        std::abort();
    const bool written = ::write(fd, data, size) == ssize_t(size);
    ::close(fd);
    if (!written)
        std::abort();
    if (zorbatel::checkWaveFile(soundPath()).state == zorbatel::WaveFile::Whole && size < SmallestWholeSound)
        std::abort();
    return 0;
}
