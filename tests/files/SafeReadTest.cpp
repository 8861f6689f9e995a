// Reading a translation or settings file never hangs and never grows
// without end: only regular files of at most MaxProfileFileBytes are read;
// anything else is taken as missing, with one line on standard error.
#include "tests/support/FixtureFiles.h"

#include "shell/files/ProfileFile.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace zorbatel::files;
using zorbatel::testing::writeFixtureFile;

namespace {

// Far more than a refusal takes; a read that hangs or fills memory is
// stopped here.
constexpr int TimeLimitMs = 10000;

void makeFile(const QString &path, const QString &kind)
{
    if (kind == u"pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    } else if (kind == u"link to /dev/zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        const qint64 size = kind == u"100 MB" ? 100'000'000
            : kind == u"one byte too many"    ? MaxProfileFileBytes + 1
                                              : MaxProfileFileBytes;
        writeFixtureFile(path, "[Strings]\r\n0001=\"Quit?\"\r\n");
        QFile file(path);
        QVERIFY(file.resize(size));
    }
}

}  // namespace

class SafeReadTest : public QObject {
    Q_OBJECT
private slots:
    void specialAndLargeFilesAreRefused_data();
    void specialAndLargeFilesAreRefused();
};

void SafeReadTest::specialAndLargeFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("told");  // on standard error
    QTest::newRow("a pipe no one writes to") << "pipe"
                                             << "refused"
                                             << "is not a regular file";
    QTest::newRow("a link to /dev/zero") << "link to /dev/zero"
                                         << "refused"
                                         << "is not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "refused"
                              << "is not a regular file";
    QTest::newRow("a file of 100 MB") << "100 MB"
                                      << "refused"
                                      << "is larger than";
    QTest::newRow("one byte too many") << "one byte too many"
                                       << "refused"
                                       << "is larger than";
    QTest::newRow("the largest file read") << "largest"
                                           << "read"
                                           << "";
}

// A process of its own reads the file, so that a read that hangs is seen
// and stopped.
void SafeReadTest::specialAndLargeFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, result);
    QFETCH(QString, told);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("English.lng"));
    makeFile(path, kind);

    QProcess reader;
    reader.start(QStringLiteral(SETTINGS_FILE_CHILD), {QStringLiteral("read"), path});
    const bool finished = reader.waitForFinished(TimeLimitMs);
    if (!finished) {
        reader.kill();
        reader.waitForFinished();
    }
    QVERIFY2(finished, "the read did not end in time");
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), result);
    const QString error = QString::fromLocal8Bit(reader.readAllStandardError());
    if (told.isEmpty()) {
        QCOMPARE(error, QString());
    } else {
        QCOMPARE(error.count(u'\n'), 1);
        QVERIFY2(error.contains(path) && error.contains(told), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(SafeReadTest)
#include "SafeReadTest.moc"
