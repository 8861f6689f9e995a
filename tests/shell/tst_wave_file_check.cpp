/*
 * Feeds checkWaveFile hand-built RIFF files and expects each one to be judged whole, not whole or
 * too large, and whole sounds to get the right length. The helpers in the anonymous namespace
 * build the bytes in layers: format() makes a fmt body, extensible() extends it, chunk() wraps a
 * body with its id and size, and riff() wraps the chunks in the outer header. Damaged copies of
 * the built si2.wav come from testing::damagedWaves. The size bound is tried on sparse files, so a
 * file over the bound needs no disk.
 */
#include "DamagedWaves.h"

#include "shell/services/WaveFileCheck.h"

#include <QtTest>

#include <sys/stat.h>

using namespace zorbatel;

// Lets WaveFile serve as a data column in the size-bound rows.
Q_DECLARE_METATYPE(WaveFile)

namespace {

// Writes an id, the body's length as a little-endian 32-bit number, the body, and a pad byte when
// the length is odd. The size field keeps the unpadded length, so a 401-byte body takes 410 bytes.
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray bytes(id, 4);
    char size[4];
    qToLittleEndian(quint32(body.size()), size);
    bytes.append(size, 4).append(body);
    if (body.size() % 2)
        bytes.append('\0');
    return bytes;
}

QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint16 blockAlign = 0)
{
    QByteArray body(16, '\0');
    // Zero asks for the consistent frame size, channels times bytes per sample: 2 channels of 16
    // bits give 4, and the byte rate at offset 8 is then 44100 times 4 at 44.1 kHz. Rows pass
    // their own value to make it wrong on purpose, or to keep it nonzero when channels is zero.
    blockAlign = blockAlign ? blockAlign : quint16(channels * bits / 8);
    qToLittleEndian(tag, body.data());
    qToLittleEndian(channels, body.data() + 2);
    qToLittleEndian(rate, body.data() + 4);
    qToLittleEndian(quint32(rate * blockAlign), body.data() + 8);
    qToLittleEndian(blockAlign, body.data() + 12);
    qToLittleEndian(bits, body.data() + 14);
    return body;
}

// The extensible form, whose sub-format names the real one.
QByteArray extensible(quint16 realTag, quint16 channels, quint32 rate, quint16 bits)
{
    QByteArray body = format(0xFFFE, channels, rate, bits);
    // The extension adds 24 bytes after the 16, so the whole body is 40. Its size field says 22,
    // the valid bits repeat bits, and the real tag starts the sub-format at offset 8.
    QByteArray extension(24, '\0');
    qToLittleEndian(quint16(22), extension.data());
    qToLittleEndian(bits, extension.data() + 2);
    qToLittleEndian(realTag, extension.data() + 8);
    return body + extension;
}

QByteArray riff(const QByteArray &chunks, const char *kind = "WAVE")
{
    char size[4];
    // The RIFF size counts the 4-byte form type plus all the chunks, not the 8 bytes of its own id
    // and size.
    qToLittleEndian(quint32(4 + chunks.size()), size);
    return QByteArray("RIFF", 4).append(size, 4).append(kind, 4) + chunks;
}

const QByteArray Pcm16 = format(1, 1, 22050, 16);
// 400 bytes: 200 frames of 16-bit mono.
const QByteArray Samples(400, '\x10');

QString builtSounds() { return qEnvironmentVariable("ZORBATEL_TEST_PROGRAM_DIR") + QStringLiteral("/suoni/"); }

}  // namespace

class WaveFileCheckTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir folder_;

    // Every call overwrites the same sound.wav, so each row sees only its own bytes. A failed or
    // short write stops the whole test rather than checking some other file.
    QString fileWith(const QByteArray &bytes)
    {
        const QString path = folder_.filePath(QStringLiteral("sound.wav"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A whole 8-bit sound of `fileBytes` bytes, its data left as a hole.
    QString sparseSound(qint64 fileBytes)
    {
        // The RIFF header, fmt chunk header, 16-byte fmt body and data chunk header make 44 bytes,
        // so the declared data size makes the file exactly fileBytes long.
        const qint64 header = 12 + 8 + 16 + 8;
        const qint64 data = fileBytes - header;
        QByteArray dataHeader("data", 4);
        dataHeader.resize(8);
        qToLittleEndian(quint32(data), dataHeader.data() + 4);
        const QString path = fileWith(riff(chunk("fmt ", format(1, 1, 8000, 8))) + dataHeader);
        QFile file(path);
        if (!file.resize(fileBytes))
            qFatal("cannot grow %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    void wholeSoundsPass_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("16-bit mono") << riff(chunk("fmt ", Pcm16) + chunk("data", Samples));
        QTest::newRow("8-bit mono, odd length, padded")
            << riff(chunk("fmt ", format(1, 1, 8000, 8)) + chunk("data", QByteArray(401, '\x80')));
        QTest::newRow("16-bit stereo") << riff(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("data", Samples));
        QTest::newRow("32-bit float") << riff(chunk("fmt ", format(3, 1, 48000, 32)) + chunk("data", Samples));
        QTest::newRow("extensible 16-bit") << riff(chunk("fmt ", extensible(1, 1, 22050, 16)) + chunk("data", Samples));
        QTest::newRow("other chunks before and after")
            << riff(chunk("LIST", QByteArray("INFOISFT\x03\0\0\0abc", 15)) + chunk("fmt ", Pcm16)
                    + chunk("fact", QByteArray("\x10\0\0\0", 4)) + chunk("data", Samples) + chunk("LIST", "INFO"));
        // Overwrites the RIFF size field so it no longer matches the file; the check still finds
        // the chunks and passes the file.
        QTest::newRow("RIFF size wrong")
            << riff(chunk("fmt ", Pcm16) + chunk("data", Samples)).replace(4, 4, "\xff\xff\xff\x7f");
        for (const char *name : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"}) {
            QFile built(builtSounds() + QLatin1String(name));
            // A built sound that cannot be opened fails the data function, and with it the test.
            QVERIFY(built.open(QIODevice::ReadOnly));
            QTest::addRow("the program's %s", name) << built.readAll();
        }
    }
    void wholeSoundsPass()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(checkWaveFile(fileWith(bytes)).state, WaveFile::Whole);
    }

    void brokenSoundsFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile built(builtSounds() + QStringLiteral("si2.wav"));
        QVERIFY(built.open(QIODevice::ReadOnly));
        for (const auto &[name, damaged] : testing::damagedWaves(built.readAll()))
            QTest::newRow(qPrintable(name)) << damaged;
        const QByteArray data = chunk("data", Samples);
        QTest::newRow("text") << QByteArray("this is not a sound at all");
        QTest::newRow("not a WAVE") << riff(chunk("fmt ", Pcm16) + data, "AVI ");
        QTest::newRow("no format chunk") << riff(data);
        QTest::newRow("data before its format") << riff(data + chunk("fmt ", Pcm16));
        QTest::newRow("two format chunks") << riff(chunk("fmt ", Pcm16) + chunk("fmt ", Pcm16) + data);
        // Cut to 14 bytes, the format body ends before the bits field.
        QTest::newRow("format chunk too short") << riff(chunk("fmt ", Pcm16.left(14)) + data);
        // Cuts the extensible body to 30 of its 40 bytes, partway through the sub-format.
        QTest::newRow("extensible chunk too short") << riff(chunk("fmt ", extensible(1, 1, 22050, 16).left(30)) + data);
        QTest::newRow("compressed") << riff(chunk("fmt ", format(2, 1, 22050, 4)) + data);
        QTest::newRow("extensible compressed") << riff(chunk("fmt ", extensible(2, 1, 22050, 16)) + data);
        // 300 bytes are exactly 100 frames of 24 bits, so only the sample size is refused.
        QTest::newRow("24-bit") << riff(chunk("fmt ", format(1, 1, 22050, 24)) + chunk("data", QByteArray(300, '\0')));
        QTest::newRow("64-bit float") << riff(chunk("fmt ", format(3, 1, 22050, 64)) + data);
        // Block align 2 is given because the default would compute 0 from no channels.
        QTest::newRow("no channels") << riff(chunk("fmt ", format(1, 0, 22050, 16, 2)) + data);
        QTest::newRow("no sample rate") << riff(chunk("fmt ", format(1, 1, 0, 16)) + data);
        // A frame of 3 bytes where one 16-bit channel needs 2.
        QTest::newRow("frame size wrong") << riff(chunk("fmt ", format(1, 1, 22050, 16, 3)) + data);
        QTest::newRow("empty data") << riff(chunk("fmt ", Pcm16) + chunk("data", {}));
        // The LIST chunk's size is replaced by one larger than everything after it.
        QTest::newRow("chunk running past the end")
            << riff(chunk("LIST", "INFO").replace(4, 4, QByteArray("\0\0\1\0", 4)) + chunk("fmt ", Pcm16) + data);
    }
    void brokenSoundsFail()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(checkWaveFile(fileWith(bytes)).state, WaveFile::NotWhole);
    }

    // The length that speech waits for after an effect: frames over rate,
    // whatever the sample size, the channels or the chunks around the data.
    void lengthOfWholeSounds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("milliseconds");
        // 44100 bytes are 22050 two-byte frames; at 22050 Hz that is 1000 ms.
        QTest::newRow("16-bit mono, one second")
            << riff(chunk("fmt ", Pcm16) + chunk("data", QByteArray(44100, '\0'))) << 1000;
        // Stereo frames take four bytes: 88200 / 4 = 22050 frames at 44100 Hz, 500 ms.
        QTest::newRow("16-bit stereo, half a second")
            << riff(chunk("fmt ", format(1, 2, 44100, 16)) + chunk("data", QByteArray(88200, '\0'))) << 500;
        // 2000 one-byte frames at 8000 Hz are 250 ms; the LIST chunk after the data adds nothing.
        QTest::newRow("8-bit mono, a quarter second, then a chunk") << riff(
            chunk("fmt ", format(1, 1, 8000, 8)) + chunk("data", QByteArray(2000, '\x80')) + chunk("LIST", "INFO"))
                                                                    << 250;
        // 400 / 4 = 100 frames, and 100 / 48000 s is about 2.08 ms, expected as 2.
        QTest::newRow("32-bit float, 100 frames at 48 kHz")
            << riff(chunk("fmt ", format(3, 1, 48000, 32)) + chunk("data", QByteArray(400, '\0'))) << 2;
    }
    void lengthOfWholeSounds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, milliseconds);
        QCOMPARE(checkWaveFile(fileWith(bytes)).length, std::chrono::milliseconds(milliseconds));
    }

    // The same damaged files, so none of them may be judged whole.
    void noLengthForBrokenSounds_data() { brokenSoundsFail_data(); }
    void noLengthForBrokenSounds()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(checkWaveFile(fileWith(bytes)).state, WaveFile::NotWhole);
    }

    // Neither a missing file nor anything other than a plain file is a sound,
    // and a named pipe without a writer does not hold the check.
    void onlyPlainFilesPass()
    {
        QCOMPARE(checkWaveFile(folder_.filePath(QStringLiteral("missing.wav"))).state, WaveFile::NotWhole);
        QCOMPARE(checkWaveFile(folder_.path()).state, WaveFile::NotWhole);
        const QString pipe = folder_.filePath(QStringLiteral("pipe.wav"));
        // mkfifo returns 0 on success; mode 0600 lets only the owner read and write the pipe.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(checkWaveFile(pipe).state, WaveFile::NotWhole);
    }

    // A whole sound up to the bound passes; one byte more is refused before
    // anything reads it (the file is sparse: its samples take no disk).
    void soundsOverTheBoundAreRefused_data()
    {
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<WaveFile>("check");
        // Exactly MaxSoundFileBytes passes and one byte more is too large; the 200,000,000-byte
        // row shows that a far larger file is refused as well.
        QTest::newRow("at the bound") << MaxSoundFileBytes << WaveFile::Whole;
        QTest::newRow("one byte over") << MaxSoundFileBytes + 1 << WaveFile::TooLarge;
        QTest::newRow("200 MB") << qint64(200) * 1000 * 1000 << WaveFile::TooLarge;
    }
    void soundsOverTheBoundAreRefused()
    {
        QFETCH(qint64, fileBytes);
        QFETCH(WaveFile, check);
        QCOMPARE(checkWaveFile(sparseSound(fileBytes)).state, check);
    }
};

QTEST_GUILESS_MAIN(WaveFileCheckTest)
#include "tst_wave_file_check.moc"
