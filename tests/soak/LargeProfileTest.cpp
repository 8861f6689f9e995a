// Large translation and settings files (a damaged disk, a wrong file
// renamed): one of the largest size read takes memory in proportion to the
// file, not more, and gives the right values; one of 100 MB is taken as
// missing at once, without reading it.
#include "AddressSanitizer.h"

#include "shell/files/ProfileFile.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace zorbatel::files;
using zorbatel::testing::UnderAddressSanitizer;

namespace {

constexpr qint64 FileBytes = MaxProfileFileBytes;
constexpr qint64 RefusedFileBytes = 100 * 1000 * 1000;
// Reading holds the bytes, the decoded text (two bytes a character) and
// views into it; writing holds the lines of the text as well.
constexpr qint64 AllowedPeakPerFileByte = 8;

// The peak resident memory since the last reset (VmHWM), bytes.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong() * 1024;
}

// Starts a new peak from the memory resident now.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Writes `filler` over and over, with `head` before it and `tail` after it,
// as often as it fits in FileBytes, without holding the file in memory.
bool writeLargeFile(const QString &path, const QByteArray &head, const QByteArray &filler, const QByteArray &tail)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    qint64 left = FileBytes - head.size() - tail.size();
    for (; left >= filler.size(); left -= filler.size())
        if (file.write(filler) != filler.size())
            return false;
    return file.write(tail) == tail.size();
}

}  // namespace

class LargeProfileTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // Resets the peak; false when memory is not to be measured here.
    static bool startMeasuring() { return !UnderAddressSanitizer && resetPeak(); }

    static void checkPeakSince(qint64 before)
    {
        const qint64 grown = peakResidentBytes() - before;
        qInfo("peak resident memory grew by %lld kB for a %lld kB file", grown / 1000, FileBytes / 1000);
        QVERIFY(grown < AllowedPeakPerFileByte * FileBytes);
    }

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("filler");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("many short lines, the key at the end")
            << QByteArray("[FormMenu]\r\n") << QByteArray("Command1.Caption=\"Esci\"\r\n")
            << QByteArray("\r\n[Strings]\r\n0001=\"Vuoi uscire?\"\r\n") << QStringLiteral("Vuoi uscire?");
        QTest::newRow("one line without an end")
            << QByteArray("[Strings]\n0001=\"Uscire?\"\n[Other]\nx=") << QByteArray("abcdefghij") << QByteArray()
            << QStringLiteral("Uscire?");
        QTest::newRow("one value filling the file")
            << QByteArray("[Strings]\n0001=\"") << QByteArray("\xC3\xA8") << QByteArray("\"\n")
            << QString(ProfileValues::MaxValueLength, QChar(0xE8));
        QTest::newRow("bytes that are not text")
            << QByteArray("[Strings]\n0001=ok\n") << QByteArray("\x00\xFF\x81[=\r\x9D", 7) << QByteArray()
            << QStringLiteral("ok");
    }

    void read()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, filler);
        QFETCH(QByteArray, tail);
        QFETCH(QString, expected);
        const QString path = folder_.filePath(QStringLiteral("Large.lng"));
        QVERIFY(writeLargeFile(path, head, filler, tail));

        const bool measuring = startMeasuring();
        const qint64 before = peakResidentBytes();
        QCOMPARE(readProfileValue(path, QStringLiteral("Strings"), QStringLiteral("0001")), expected);
        if (measuring)
            checkPeakSince(before);
    }

    // The language menu writes its choice into the settings file whatever
    // the file has grown to; every other line stays.
    void writeIntoLargeSettings()
    {
        const QString path = folder_.filePath(QStringLiteral("LangSetting.ini"));
        QVERIFY(writeLargeFile(path, QByteArray("[Language]\r\nCurrentLanguage=Italiano\r\n[Junk]\r\n"),
                               QByteArray("k=v\r\n"), QByteArray("last=line\r\n")));
        const qint64 size = QFileInfo(path).size();
        const bool measuring = startMeasuring();
        const qint64 before = peakResidentBytes();
        QVERIFY(writeProfileValue(path, QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
                                  QStringLiteral("English")));
        if (measuring)
            checkPeakSince(before);
        const auto values = readProfile(path);
        QVERIFY(values);
        QCOMPARE(values->value(QStringLiteral("Language"), QStringLiteral("CurrentLanguage")),
                 QStringLiteral("English"));
        QCOMPARE(values->value(QStringLiteral("Junk"), QStringLiteral("last")), QStringLiteral("line"));
        QCOMPARE(QFileInfo(path).size(), size - QByteArray("Italiano").size() + QByteArray("English").size());
    }

    // Neither read nor replaced: the file stays as it is, the language
    // choice goes elsewhere.
    void largerFilesAreRefused_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("one byte more than the largest") << FileBytes + 1;
        QTest::newRow("100 MB") << RefusedFileBytes;
    }

    void largerFilesAreRefused()
    {
        QFETCH(qint64, bytes);
        const QString path = folder_.filePath(QStringLiteral("LangSetting.ini"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("[Language]\r\nCurrentLanguage=Italiano\r\n") > 0);
            QVERIFY(file.resize(bytes));
        }
        const bool measuring = startMeasuring();
        const qint64 before = peakResidentBytes();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!readProfile(path));
        QVERIFY(!writeProfileValue(path, QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
                                   QStringLiteral("English")));
        // Generous: what is measured is a look at the file's size.
        QVERIFY(clock.elapsed() < 2000);
        if (measuring)
            QVERIFY(peakResidentBytes() - before < MaxProfileFileBytes);
        QCOMPARE(QFileInfo(path).size(), bytes);
    }
};

QTEST_GUILESS_MAIN(LargeProfileTest)
#include "LargeProfileTest.moc"
