/*
 * Reads each of the five WAV files the build puts in the program folder's suoni directory and
 * checks its form, length, loudness, ending and pitch. read() parses only the canonical 44-byte
 * layout, with the format fields and the data size at fixed offsets, into a Wave. Wave then
 * derives duration, peak level and an estimated pitch from its 16-bit samples. The folder comes
 * from the ZORBATEL_TEST_PROGRAM_DIR environment variable.
 */
#include <QtTest>

#include <cmath>

// The five sounds made at build time: real WAV files a child hears often,
// so short, never clipped, and the failure tone lower than every chime.
class SoundsTest : public QObject {
    Q_OBJECT
private:
    struct Wave {
        int rate = 0;
        int channels = 0;
        int bits = 0;
        std::vector<qint16> samples;

        // Sample count over rate is the duration only for mono, which the test checks first: 11025
        // samples at 22050 Hz give 0.5 s.
        double seconds() const { return double(samples.size()) / rate; }
        double peak() const
        {
            int top = 0;
            for (qint16 s : samples)
                top = std::max(top, std::abs(int(s)));
            // Dividing by 32768 maps the loudest possible sample, -32768, to 1.0.
            return top / 32768.0;
        }
        // Zero crossings per second / 2: roughly the main pitch.
        double pitch() const
        {
            int crossings = 0;
            for (size_t i = 1; i < samples.size(); ++i)
                crossings += (samples[i - 1] < 0) != (samples[i] < 0);
            // Each cycle of a tone crosses zero twice, so a 440 Hz sine gives 880 crossings a
            // second and 440 here.
            return crossings / 2.0 / seconds();
        }
    };

    static Wave read(const QString &path)
    {
        QFile file(path);
        Wave wave;
        if (!file.open(QIODevice::ReadOnly))
            return wave;
        const QByteArray data = file.readAll();
        if (data.size() < 44 || !data.startsWith("RIFF") || data.mid(8, 8) != "WAVEfmt ")
            return wave;
        auto u16 = [&](int at) { return qFromLittleEndian<quint16>(data.constData() + at); };
        auto u32 = [&](int at) { return qFromLittleEndian<quint32>(data.constData() + at); };
        wave.channels = u16(22);
        wave.rate = int(u32(24));
        wave.bits = u16(34);
        // The declared data size is capped at the bytes actually after the header, and an odd last
        // byte is dropped: a 1044-byte file that declares 5000 bytes yields 500 samples.
        const int bytes = int(std::min<quint32>(u32(40), quint32(data.size() - 44)));
        wave.samples.resize(size_t(bytes / 2));
        memcpy(wave.samples.data(), data.constData() + 44, size_t(bytes / 2) * 2);
        return wave;
    }

    static QString folder() { return qEnvironmentVariable("ZORBATEL_TEST_PROGRAM_DIR") + QStringLiteral("/suoni/"); }

private Q_SLOTS:
    void soundsArePleasantAndShort_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void soundsArePleasantAndShort()
    {
        QFETCH(QString, name);
        const Wave wave = read(folder() + name);
        QCOMPARE(wave.channels, 1);
        QCOMPARE(wave.bits, 16);
        QVERIFY(wave.rate >= 22050);
        QVERIFY2(wave.seconds() > 0.3 && wave.seconds() < 1.2, qPrintable(QString::number(wave.seconds())));
        QVERIFY2(wave.peak() > 0.2 && wave.peak() < 0.9, qPrintable(QString::number(wave.peak())));
        // No click at the end: the sound fades out.
        QVERIFY(std::abs(int(wave.samples.back())) < 200);
    }

    void failureToneIsLowerThanEveryChime()
    {
        const double failure = read(folder() + QStringLiteral("no.wav")).pitch();
        for (int i = 1; i <= 4; ++i)
            QVERIFY(read(folder() + QStringLiteral("si%1.wav").arg(i)).pitch() > 2 * failure);
    }
};

QTEST_GUILESS_MAIN(SoundsTest)
#include "tst_sounds.moc"
